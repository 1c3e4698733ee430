// Built only when the fixture adds a target for it.
