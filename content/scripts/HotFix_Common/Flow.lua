--- Where the application goes once it has started: what the command line asked for, or the main screen.
local Battles = require "HotFix_Common.Battles"

local Flow = {}

Flow.MAIN_SCENE = "mainScene"

--- Set when the main screen should look for an online battle as soon as it opens.
Flow.onlineRequested = false

--- The command line's wishes are met once: a later start, after an update, goes to the main screen.
function Flow.afterStartUp()
    local recording = LaunchOptions.replay ~= "" and LaunchOptions.ReadReplay() or nil
    local play, scene = LaunchOptions.play, LaunchOptions.scene
    LaunchOptions.replay, LaunchOptions.play, LaunchOptions.scene = "", "", ""
    if recording ~= nil then
        Battles.replay(recording)
    elseif play ~= "" and play ~= "online" then
        Battles.startOffline(play)
    elseif scene ~= "" then
        SimpleLoader.LoadSceneAsync(scene, false, function(found)
            if not found then
                AppTools.LogError("there is no scene " .. scene)
                Flow.toMainScreen()
                AudioManager.MakeToast(string.format("There is no screen called \"%s\".", scene))
            end
        end)
    else
        Flow.onlineRequested = play == "online"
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
