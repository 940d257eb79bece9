extends Node2D
# Prints "first frame" once the first frame has been shown, and quits after
# three seconds.
var frames = 0
var elapsed = 0.0

func _process(delta):
	frames += 1
	elapsed += delta
	if frames == 2:
		print("first frame")
	if elapsed > 3.0:
		get_tree().quit()
