--- An online battle: a room at the hall, a match, then the battle server, which wants GAME_ENTER until it answers
--- with the battle's packet. The hall's and the battle's news arrive on their receive threads and are handed to the
--- main thread.
local Battles = require "HotFix_Common.Battles"
local Modes = require "HotFix_Common.Modes"
local ScreenMediator = require "HotFix_Common.ScreenMediator"

local Online = {}

Online.ENTRY_MEDIATOR = "HotFix_Common.OnlineEntry"
--- Seconds between two GAME_ENTER messages.
Online.ENTER_PERIOD = 0.5
--- Seconds that the hall has to answer the new room before it counts as gone.
Online.ANSWER_TIME = 10
--- Seconds between two looks at the hall's connection while the player waits.
Online.WATCH_PERIOD = 1
--- Seconds that the player reads why the hall is tried again.
Online.RETRY_DELAY = 3

local hall
--- The present visit to the hall; the timers of an earlier one find it replaced and stop.
local visit
--- Set while the hall is to be tried again in a moment.
local pendingRetry
local report = print
local playerId = 0
--- The battle being entered: knocking at the battle server until it answers.
local entry

local function send(opCode, message)
    local packet = NetPacket.new()
    packet.OpCode = opCode
    packet.OpData = message:ToByteArray()
    hall:SocketSend(packet)
end

local function profile()
    local player = PlayerPacket.new()
    -- What the opponent sees; each client calls its own player "You".
    player.NickName = "Player"
    player.Race = Modes.LOCAL_RACE
    player.Frame = 1
    player.RaceLevel = 1
    for _, cardId in ipairs(Modes.data().decks[Modes.LOCAL_RACE]) do
        local card = CardPacket.new()
        card.CardId = cardId
        card.Level = 1
        player.Cards:Add(card)
    end
    return player
end

--- Tells the player why, and a moment later goes to the hall again.
local function tryAgain(reason)
    Online.stop()
    report(reason .. " Connecting again...")
    local retry = {}
    pendingRetry = retry
    MainThread.Post(function()
        if pendingRetry == retry then
            Online.start(report)
        end
    end, Online.RETRY_DELAY)
end

--- Once a second, while the visit lasts: the connection may be reset at any time, and a reset is not reported.
local function watch(this)
    if visit ~= this then
        return
    end
    if not hall.Connecting then
        tryAgain("The connection to the hall was lost.")
        return
    end
    MainThread.Post(function() watch(this) end, Online.WATCH_PERIOD)
end

local function onConnected(this, connected)
    if visit ~= this then
        return
    end
    if not connected then
        report(string.format("The hall at %s:%d does not answer. %s", GameConfig.TcpClient, GameConfig.TcpPort,
            TCPClientUtils.ErrorMessage or ""))
        return
    end
    local room = RoomPacket.new()
    room.Command = RoomCommand.Create
    room.RoomType = RoomType.RoomSingle
    room.Players:Add(profile())
    send(OpCode.Room, room)
    -- The client makes a new connection by itself when the hall closes one in order.
    report(this.watched and "The hall closed the connection and was reached again. Looking for an opponent..."
        or "Looking for an opponent...")
    local asked = {}
    this.roomAsked = asked
    MainThread.Post(function()
        if visit == this and this.roomAsked == asked then
            tryAgain("The hall does not answer.")
        end
    end, Online.ANSWER_TIME)
    if not this.watched then
        this.watched = true
        watch(this)
    end
end

--- Sends GAME_ENTER until the battle's packet has come, and only then enters the battle: the battle scene makes its
--- map from the room type and map of that packet as soon as it opens.
local function enterBattle(matched)
    local this = {entered = false}
    entry = this
    local function knock()
        if this.entered or entry ~= this then
            return
        end
        local enter = GameEnterPacket.new()
        enter.GameId = matched.GameId
        enter.PlayerId = playerId
        UDPManager.Instance:SendData(enter, OpCode.GameEnter)
        MainThread.Post(knock, Online.ENTER_PERIOD)
    end
    ScreenMediator.open(Online.ENTRY_MEDIATOR, {
        UDP_INITED = function() MainThread.Post(knock) end,
        -- The battle server answers every GAME_ENTER that reaches it, so this may come more than once.
        UDP_ENTER_GAME = function()
            MainThread.Post(function()
                if not this.entered and entry == this then
                    this.entered = true
                    Notifications.RemoveMediator(Online.ENTRY_MEDIATOR)
                    Battles.enter("Battle1V1LoadScene", "online")
                end
            end)
        end,
    })
    UDPManager.g_gameMatchedPacket = matched
    UDPManager.Instance:Init(playerId, nil, Modes.mapInfo(Modes.get("standard")))
    report("Entering the battle...")
end

local function onMessage(this, packet)
    if visit ~= this then
        return
    end
    if packet.OpCode == OpCode.Room then
        local room = RoomPacket.Parser.ParseFrom(packet.OpData)
        if room.Command == RoomCommand.Create then
            this.roomAsked = nil
            playerId = room.OwnerId
            local start = HallPacket.new()
            start.Command = HallCommand.StartMatch
            start.RoomId = room.RoomId
            send(OpCode.Hall, start)
        end
    elseif packet.OpCode == OpCode.GameMatched then
        report("An opponent is found.")
        Online.stop()
        enterBattle(GameMatchedPacket.Parser.ParseFrom(packet.OpData))
    end
end

--- Opens a room at the hall and waits for a match; `status` hears how it goes.
function Online.start(status)
    Online.stop()
    report = status
    report(string.format("Connecting to the hall at %s:%d...", GameConfig.TcpClient, GameConfig.TcpPort))
    local this = {}
    visit = this
    hall = TCPClientUtils.new()
    hall:InitSocket(function(connected)
        MainThread.Post(function() onConnected(this, connected) end)
    end, function(body)
        local packet = NetPacket.Parser.ParseFrom(body)
        MainThread.Post(function() onMessage(this, packet) end)
    end)
end

--- Leaves the hall, and a battle server that has not answered yet.
function Online.stop()
    visit = nil
    pendingRetry = nil
    if hall ~= nil then
        hall:SocketQuit()
        hall = nil
    end
    if entry ~= nil and not entry.entered then
        Notifications.RemoveMediator(Online.ENTRY_MEDIATOR)
        UDPManager.Instance:CloseUdpConnection()
        UDPManager.g_gameMatchedPacket = nil
    end
    entry = nil
end

return Online
