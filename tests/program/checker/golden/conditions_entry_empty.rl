#! conditions
