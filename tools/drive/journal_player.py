#!/usr/bin/env python3
"""Plays one seeded shelter game through brinkhold-drive, choosing through the journal's own controls, and prints the
journal page by page as a player reads it, then one line of JSON that begins with RESULT.

    tools/drive/journal_player.py SEED careful|random [EASY|NORMAL|HARD] [--drive build/release/brinkhold-drive]

The careful player hands over the first thing asked for, says yes, feeds and waters everybody on alternate days and
plans a trip every third day. The random player picks any thing or none, yes or no, and feeds nobody.
"""
import argparse
import json
import random
import re
import subprocess

parser = argparse.ArgumentParser()
parser.add_argument('seed', type=int)
parser.add_argument('player', choices=['careful', 'random'])
parser.add_argument('difficulty', nargs='?', default='NORMAL', choices=['EASY', 'NORMAL', 'HARD'])
parser.add_argument('--drive', default='build/release/brinkhold-drive')
parser.add_argument('--days', type=int, default=120, help='gives up after this many days')
args = parser.parse_args()
careful = args.player == 'careful'
rng = random.Random(args.seed)

# The shelter draws its chance from the clock, so the seed sets the clock too.
clock = f'2026-06-01T{1 + args.seed % 23:02}:{1 + args.seed // 23 % 59:02}:{1 + args.seed // 1357 % 59:02}'
game = subprocess.Popen([args.drive, '--no-draw', '--seed', str(args.seed), '--clock', clock], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                        text=True, bufsize=1)


def command(line):
    game.stdin.write(line + '\n')
    answer = game.stdout.readline()
    try:
        return json.loads(answer)
    except json.JSONDecodeError:
        return {'ok': False, 'error': answer}


def value(line):
    return command(line).get('value')


def plain(text):
    text = re.sub(r'<br\s*/?>', '\n', text or '')
    return re.sub(r'<[^>]+>', '', text).replace('`', '')


def tap(path):
    command('tap ' + path.split('/', 1)[1])


command('until main_menu 60')
for line in ['set GameSessionData.Setup "Setups/Full/Full"', f'set GameSessionData.Difficulty "{args.difficulty}"',
             'set GameSessionData.Alive true', 'set GameSessionData.GotToBunker true',
             'set GameSessionData.CollectedItems ["mom","daughter","son","food","food","food","food","water","water",'
             '"water","water","axe","radio","map","firstaid","cards","torch"]']:
    command(line)
command('load level_survival')
command('wait 5')

seen, decided, last_page = set(), set(), None
while value('scene') == 'level_survival' and (value('get GameSessionData.DaysSurvived') or 0) <= args.days:
    state = value('get SurvivalControl.State')
    day = value('get GameSessionData.DaysSurvived') or 0
    page = '\n'.join(plain(t.get('text', '')) for t in (value('texts') or [])
                     if 'Journal/Page' in t.get('path', '') and not t.get('path', '').endswith('Title'))
    if page and page != last_page:
        print(f'\n---- day {day}, {state} ----\n{page}')
        last_page = page
    if state == 'JOURNAL_RATIONING' and careful:
        command('call SurvivalControl.DoActivateFoodAllChars' if day % 2 == 0 else
                'call SurvivalControl.DoActivateWaterAllChars')
    if state in ('JOURNAL_EVENT', 'JOURNAL_EXPEDITION'):
        paths = [t.get('path', '') for t in (value('targets') or [])]
        event = value('get SurvivalControl._eventManager.CurrentEventName')
        things = [p for p in paths if '/EventPage/Items' in p]
        answers = [p for p in paths if p.endswith('ButtonYes') or p.endswith('ButtonNo')]
        members = [p for p in paths if '/CharacterPanel/' in p]
        plan = [p for p in paths if p.endswith('/Plan/Confirm')]
        if event:
            seen.add(event)
        if things and event not in decided:
            decided.add(event)
            seen.add(event)
            choice = things[0] if careful else rng.choice(things + [None])
            if choice:
                tap(choice)
            print(f'[{event}: {choice.split("/")[-1] if choice else "kept everything"}]')
        elif answers and event not in decided:
            decided.add(event)
            seen.add(event)
            choice = answers[0] if careful or rng.random() < 0.5 else answers[-1]
            tap(choice)
            print(f'[{event}: {choice.split("/")[-1]}]')
        elif plan and (day % 3 == 0 if careful else rng.random() < 0.3):
            tap(plan[0])
            print('[planned a trip]')
        elif members:
            choice = rng.choice(members)
            tap(choice)
            print(f'[sent {choice.split("/")[-1]}]')
    command('call SurvivalControl.PushState')
    command('wait 0.5')

conclusion = {key: value(f'get GameSessionData.Conclusion.{key}') for key in ('DaysSurvived', 'GoalAchieved', 'Resolution')}
print('RESULT', json.dumps({'seed': args.seed, 'player': args.player, 'difficulty': args.difficulty, **conclusion,
                            'events': sorted(seen)}))
game.stdin.close()
game.wait()
