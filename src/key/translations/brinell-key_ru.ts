<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>brinell-key</name>
    <message>
        <source>--material: a catalogue number from 1 to 26 is needed, not '%1'</source>
        <translation>--material: нужен номер материала в каталоге от 1 до 26, а не «%1»</translation>
    </message>
    <message>
        <source>%1: a file name is needed</source>
        <translation>%1: нужно имя файла</translation>
    </message>
    <message>
        <source>--tsv and --csv cannot be given together</source>
        <translation>--tsv и --csv нельзя задать вместе</translation>
    </message>
    <message>
        <source>--variants and --students cannot be given together: the list gives one variant for each name</source>
        <translation>--variants и --students нельзя задать вместе: список даёт по варианту на каждое имя</translation>
    </message>
    <message>
        <source>--material does not go with --variants or --students</source>
        <translation>--material не сочетается с --variants и --students</translation>
    </message>
    <message>
        <source>%1 goes with --variants N or --students FILE</source>
        <translation>%1 задаётся вместе с --variants N или --students ФАЙЛ</translation>
    </message>
    <message>
        <source>%1: a value is needed</source>
        <translation>%1: нужно значение</translation>
    </message>
    <message>
        <source>%1: no such option; see --help</source>
        <translation>%1: такого параметра нет; см. --help</translation>
    </message>
    <message>
        <source>Usage: brinell-key [--ball D] [--load P] [--material N] [--tsv | --csv]
       brinell-key (--variants N | --students FILE) [--group TEXT] [--seed TEXT]
                   [--ball D] [--load P] [--tsv | --csv]
                   [--pdf FILE] [--xlsx FILE] [--moodle FILE]

Prints, for every material of the simulator's table (or for entry N), the
Brinell hardness and the indentation the simulator draws for a ball of D mm
under a load of P kgf (defaults 10 and 3000, read as the simulator reads them):
d in mm, the radius R = Round(10 d) in pixels of the growing indentation, the
radius Round(20 d) of the magnified one and its diameter in pixels and in
squares of the measuring grid (10 pixels, 0.25 mm of d), the d and the hardness
that count gives, the hardness for a count half a square (excellent) and one
square (pass) off either way, and d/D, marked when it lies outside 0.24 ... 0.6,
where the test is not valid.

  --variants N     N individual variants (1 to 1000) with their key: material,
                   D and P = K D² with the standard ratio K of the material's
                   class; --ball and --load, if given, fix D or P for all
  --students FILE  one variant for each name of a UTF-8 list, one name a line
  --group TEXT     the group's name, printed on the slips and the key
  --seed TEXT      the secret the variants are drawn from: the same text gives
                   the same variants; without it a random one is drawn and
                   printed on the key (never on a slip)
  --pdf FILE       an A4 sheet: a slip for each student, then the key
  --xlsx FILE      a workbook: the variants with their key, and a sheet to
                   grade the students' answers
  --moodle FILE    a Moodle XML question bank, one question per variant
  --tsv            tab-separated rows under a header line, d to full precision
  --csv            the same as comma-separated values, for a spreadsheet

Exit status: 0; 1 when a row's calculation fails (the row shows the
simulator's message); 2 for bad arguments or a file that cannot be read or
written.
</source>
        <translation>Использование: brinell-key [--ball D] [--load P] [--material N] [--tsv | --csv]
       brinell-key (--variants N | --students ФАЙЛ) [--group ТЕКСТ] [--seed ТЕКСТ]
                   [--ball D] [--load P] [--tsv | --csv]
                   [--pdf ФАЙЛ] [--xlsx ФАЙЛ] [--moodle ФАЙЛ]

Выводит для каждого материала таблицы тренажёра (или для материала N) твёрдость
по Бринеллю и отпечаток, который тренажёр рисует при шарике D мм и нагрузке P кгс
(по умолчанию 10 и 3000, читаются так же, как их читает тренажёр): d в мм, радиус
растущего отпечатка R = Round(10 d) в пикселях, радиус Round(20 d) увеличенного
отпечатка и его диаметр в пикселях и в клетках измерительной сетки (10 пикселей,
0,25 мм d), d и твёрдость по этому счёту, твёрдость при счёте на полклетки
(отлично) и на клетку (зачтено) больше и меньше, и d/D с отметкой, если оно вне
0,24 ... 0,6, где испытание недопустимо.

  --variants N     N индивидуальных вариантов (от 1 до 1000) с ключом: материал,
                   D и P = K D² со стандартным отношением K для класса материала;
                   --ball и --load, если заданы, задают D или P всем вариантам
  --students ФАЙЛ  по варианту на каждое имя списка в UTF-8, по имени в строке
  --group ТЕКСТ    название группы, печатается на карточках и в ключе
  --seed ТЕКСТ     секрет, по которому составляются варианты: тот же текст даёт
                   те же варианты; без него выбирается случайный и печатается в
                   ключе (но не на карточках)
  --pdf ФАЙЛ       лист A4: карточка для каждого студента, затем ключ
  --xlsx ФАЙЛ      книга: варианты с ключом и лист для оценки ответов студентов
  --moodle ФАЙЛ    банк вопросов Moodle XML, по вопросу на вариант
  --tsv            строки через табуляцию под строкой заголовков, d с полной
                   точностью
  --csv            то же через запятую, для электронной таблицы

Код завершения: 0; 1, если для строки вычисление не удалось (в строке сообщение
тренажёра); 2 при неверных аргументах или файле, который нельзя прочитать или
записать.
</translation>
    </message>
    <message>
        <source>cannot write '%1': %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>--students: '%1': %2</source>
        <translation>--students: «%1»: %2</translation>
    </message>
    <message>
        <source>the list is not UTF-8 text</source>
        <translation>список — не текст в UTF-8</translation>
    </message>
    <message>
        <source>the list holds no name</source>
        <translation>в списке нет ни одного имени</translation>
    </message>
    <message>
        <source>the list holds %1 names, more than %2</source>
        <translation>в списке %1 имён, больше %2</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>книгу не удаётся создать</translation>
    </message>
    <message>
        <source>--variants: a whole number from 1 to %1 is needed, not '%2'</source>
        <translation>--variants: нужно целое число от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>%1: no material gets a valid indentation (0.24 D ... 0.6 D) at its standard P/D² that spans at least 8 squares on the magnified view</source>
        <translation>%1: ни у одного материала при его стандартном P/D² нет допустимого отпечатка (0,24 D … 0,6 D), который занимал бы на увеличенном виде не меньше 8 клеток</translation>
    </message>
    <message>
        <source>%1: only material %2 can be tested, so neighbouring variants could not differ in material</source>
        <translation>%1: испытать можно только материал %2, поэтому соседние варианты не могли бы различаться материалом</translation>
    </message>
    <message>
        <source>the variants' secret (--seed): %1</source>
        <translation>секрет вариантов (--seed): %1</translation>
    </message>
    <message>
        <source>cannot write the standard output: %1</source>
        <translation>не удаётся записать стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value</source>
        <translation>%1: «%2» — не целое число</translation>
    </message>
</context>
</TS>
