--- The start: brings the resources up to date when an update server was named, loads the tables and the server's
--- configuration, then goes where the command line says, or to the main screen.
local Battles = require "HotFix_Common.Battles"
local Flow = require "HotFix_Common.Flow"
local Screen = require "HotFix_View.Screen"

local StartAppFacade = class("HotFix_View.StartAppFacade", Screen)

StartAppFacade.START_SCENE = "StartAppScene"

function StartAppFacade:OnOpen()
    if LaunchOptions.updateServerGiven then
        self:checkForUpdates()
    else
        self.ready = true
    end
end

function StartAppFacade:checkForUpdates()
    self:setText("lblStatus", "Looking for updates...")
    self:show("Progress", true)
    self.checking = true
    VersionMgr.instance:StartCheckVersion(function(success, scriptsUpdated)
        self.checking = false
        if not success then
            print("the update check failed; starting with the resources at hand")
        end
        if scriptsUpdated then
            -- The new scripts take over from a fresh start scene.
            SimpleLoader.LoadScene(StartAppFacade.START_SCENE)
        else
            self.ready = true
        end
    end)
end

function StartAppFacade:OnUpdate()
    if self.checking then
        self:component("Progress/Fill", UiImage).fillAmount = DownloadMgr.instance:getDownProgress()
    elseif self.ready then
        -- One frame shows the text before the tables load.
        self.ready = false
        self:setText("lblStatus", "Loading the tables...")
        self.begin = true
    elseif self.begin then
        self.begin = false
        Battles.loadTables()
        Flow.afterStartUp()
    end
end
