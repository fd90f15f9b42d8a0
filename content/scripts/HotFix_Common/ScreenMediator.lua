--- A mediator made of a name and a handler for each notification it wants: what native code looks for when it asks
--- whether a screen is open, and how a screen hears the battle's news.
local ScreenMediator = class("HotFix_Common.ScreenMediator", Mediator)

--- `handlers` maps notification names to functions of the notification's body.
function ScreenMediator:ctor(name, handlers)
    self.mediatorName = name
    self.handlers = handlers or {}
end

function ScreenMediator:name()
    return self.mediatorName
end

function ScreenMediator:interests()
    local names = {}
    for name in pairs(self.handlers) do
        table.insert(names, name)
    end
    table.sort(names)
    return names
end

function ScreenMediator:OnNotification(notification)
    self.handlers[notification.name](notification.body)
end

--- Registers a new mediator and returns it.
function ScreenMediator.open(name, handlers)
    local mediator = new(ScreenMediator, name, handlers)
    Notifications.RegisterMediator(mediator)
    return mediator
end

return ScreenMediator
