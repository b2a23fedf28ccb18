// placeholder until the first unit of this library lands
