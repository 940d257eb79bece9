-- A minimal project of the LOVE engine: one portrait window, every module as it comes.
function love.conf(t)
    t.window.title = "peer"
    t.window.width = 540
    t.window.height = 960
end
