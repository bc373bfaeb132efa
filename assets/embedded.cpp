// The library that carries the pictures built into the program, embedded as Qt resources under
// ":/pictures/" by the build; it has no code of its own.
