--- The start: brings the resources up to date when an update server was named, loads the tables and the server's
--- configuration, then goes where the command line says, or to the main screen.
local Battles = require "HotFix_Common.Battles"
local Flow = require "HotFix_Common.Flow"
local Screen = require "HotFix_View.Screen"

local StartAppFacade = class("HotFix_View.StartAppFacade", Screen)

StartAppFacade.START_SCENE = "StartAppScene"
--- Seconds of a check that reports nothing, with no download moving, before the player is asked what to do.
StartAppFacade.PATIENCE = 15

function StartAppFacade:OnOpen()
    self:onClick("Unanswered/btnRetry", function() self:checkForUpdates() end)
    self:onClick("Unanswered/btnPlay", function() self:playInstalled() end)
    if LaunchOptions.updateServerGiven then
        self:checkForUpdates()
    else
        self.ready = true
    end
end

function StartAppFacade:checkForUpdates()
    self:show("Unanswered", false)
    self:setText("lblStatus", "Looking for updates...")
    self:show("Progress", true)
    self.checking = true
    self.quiet = 0
    self.lastProgress = 0
    VersionMgr.instance:StartCheckVersion(function(success, scriptsUpdated)
        if not self.checking then return end
        self.checking = false
        self:show("Unanswered", false)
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

--- The check may never report (a server that is down or asks for a new application, a full disk, a file that never
--- matches its MD5): the player may ask again or go on with what is installed.
function StartAppFacade:askWhatToDo()
    self:setText("lblStatus", "The update server does not answer.")
    self:show("Progress", false)
    self:show("Unanswered", true)
end

function StartAppFacade:playInstalled()
    self.checking = false
    VersionMgr.instance:StopCheckVersion()
    self:show("Unanswered", false)
    self.ready = true
end

function StartAppFacade:watchCheck()
    local progress = DownloadMgr.instance:getDownProgress()
    self:component("Progress/Fill", UiImage).fillAmount = progress
    if progress > self.lastProgress and progress < 1 then
        self.quiet = 0
    end
    self.lastProgress = progress
    self.quiet = self.quiet + Time.deltaTime
    if self.quiet >= StartAppFacade.PATIENCE and not self:find("Unanswered").activeSelf then
        self:askWhatToDo()
    end
end

function StartAppFacade:OnUpdate()
    if self.checking then
        self:watchCheck()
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
