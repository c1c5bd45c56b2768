// Keeps the library archive non-empty while a folder has no sources yet.
