--- Where the application goes once it has started: what the command line asked for, or the main screen.
local Battles = require "HotFix_Common.Battles"

local Flow = {}

Flow.MAIN_SCENE = "mainScene"

--- Set when the main screen should look for an online battle as soon as it opens.
Flow.onlineRequested = false

function Flow.afterStartUp()
    if LaunchOptions.replay ~= "" then
        Battles.replay(LaunchOptions.ReadReplay())
    elseif LaunchOptions.play ~= "" and LaunchOptions.play ~= "online" then
        Battles.startOffline(LaunchOptions.play)
    elseif LaunchOptions.scene ~= "" then
        SimpleLoader.LoadScene(LaunchOptions.scene)
    else
        Flow.onlineRequested = LaunchOptions.play == "online"
        SimpleLoader.LoadScene(Flow.MAIN_SCENE)
    end
end

--- Back to the main screen from a battle or a result.
function Flow.toMainScreen()
    Time.timeScale = 1
    GameData.g_bPause = false
    SimpleLoader.LoadScene(Flow.MAIN_SCENE)
end

return Flow
