// Keeps the terminal library non-empty while it has no other source.
