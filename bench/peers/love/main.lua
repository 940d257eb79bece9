-- One screen: a background and a line of text. Prints "first frame" once
-- the first frame has been shown, and quits after three seconds.
local frames = 0
function love.draw()
    frames = frames + 1
    if frames == 2 then
        io.write("first frame\n")
        io.flush()
    end
    love.graphics.clear(0.98, 0.93, 0.90)
    love.graphics.setColor(0.36, 0.17, 0.31)
    love.graphics.print("Day 1", 240, 460, 0, 2, 2)
    if love.timer.getTime() > 3 then love.event.quit() end
end
