--- Runs every frame for the whole process, whatever screen is up. It keeps the total time played, saved once a
--- minute.
local HeartBeatFacade = class("HotFix_View.HeartBeatFacade", Facade)

HeartBeatFacade.PLAYED = "Stats.SecondsPlayed"
HeartBeatFacade.SAVE_PERIOD = 60

function HeartBeatFacade:ctor(root)
    self.root = root
    self.unsaved = 0
end

function HeartBeatFacade:OnUpdate()
    self.unsaved = self.unsaved + Time.deltaTime
    if self.unsaved >= HeartBeatFacade.SAVE_PERIOD then
        local whole = math.floor(self.unsaved)
        Preferences.SetInt(HeartBeatFacade.PLAYED, Preferences.GetInt(HeartBeatFacade.PLAYED) + whole)
        self.unsaved = self.unsaved - whole
    end
end

function HeartBeatFacade.minutesPlayed()
    return Preferences.GetInt(HeartBeatFacade.PLAYED) // 60
end

return HeartBeatFacade
