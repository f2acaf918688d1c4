# Runs of sox effects that several recipes use.

# Thins noise to its rare peaks, which come out as separate pops.
CRACKLE="norm -1 compand 0,0 -90,-200,-7,-200,-4,-12,-1,-1 norm -3"
# One round bubble; follows a short rising sine.
BUBBLE="fade t 0.004 -0 0.055"
# The kitchen's own small echo.
ROOM="pad 0 0.25 reverb 22 60 30"
