"""Drawing and synthesis code for Pelmora's pictures and sounds."""
