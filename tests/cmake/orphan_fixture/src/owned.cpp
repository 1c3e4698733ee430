// Built by the fixture's target.
