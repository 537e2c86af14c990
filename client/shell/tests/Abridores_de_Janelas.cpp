/*
 * Reads the client's C++ sources as plain text and works out which windows they open through the
 * window registry, with the properties set on each one beforehand. The constructor of Leitor
 * blanks comments, finds the function bodies and indexes them by name; ler then turns each open
 * call into a Tarefa, which needs that index complete. seguir reads the window name and the third
 * argument of the call in the function where they stand and, while either is still a parameter
 * there, moves on to that function's callers. Offsets into Fonte::texto tie the steps together, so
 * a text must not change once its functions are read.
 */
#include "client/shell/tests/Abridores_de_Janelas.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <memory>

namespace vx::test {

// Named, so that the tests' "using namespace vx::test" does not bring these names in.
namespace leitura_de_abridores {

namespace {

// How far a name or a before is followed through helpers and their callers.
constexpr int kProfundidade = 6;

// One function definition found by lerFuncoes. porNome_ and Contexto keep pointers to these
// entries, so a source's list must not grow or be reordered once the index is built.
struct Funcao {
    QString nome;        // the last part of the name
    QString classe;      // the class it is a member of, empty for a free function
    QStringList parametros; // their names, empty for an unnamed one
    qsizetype corpo = 0; // the offsets of its braces
    qsizetype fim = 0;
    bool local = false;  // in an anonymous namespace or static: called from its file only
};

// One source file, held on the heap by Leitor, so pointers to it stay valid while the list of
// sources grows.
struct Fonte {
    QString caminho; // relative to the root, "client/area/File.cpp"
    QString texto;   // the source with its comments blanked out
    std::vector<Funcao> funcoes;
    QStringList apelidos; // local names given to the registry
};

// A piece of a source, held as offsets and not as a copy. texto() trims, so an offset within its
// result is not an offset into the source; code that needs positions, such as lerLambda, starts
// from inicio instead.
struct Trecho {
    const Fonte *fonte = nullptr;
    qsizetype inicio = 0, fim = 0; // [inicio, fim)
    QString texto() const { return fonte->texto.mid(inicio, fim - inicio).trimmed(); }
};

// Where code runs: the function a piece of code is in (null outside any).
struct Contexto {
    const Fonte *fonte = nullptr;
    const Funcao *funcao = nullptr;
};

bool letraDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The offset just past a string or character literal that starts at i (i when none does).
qsizetype depoisDoLiteral(const QString &s, qsizetype i)
{
    const QChar c = s.at(i);
    if (c == QLatin1Char('R') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('"') && (i == 0 || !letraDeNome(s.at(i - 1)))) {
        const qsizetype abre = s.indexOf(QLatin1Char('('), i + 2);
        if (abre < 0)
            return s.size();
        // The closing mark repeats the delimiter written between the quote and the parenthesis: a
        // literal opened by R"re( ends at )re" and not at the first quote inside it.
        const QString fecho = QLatin1Char(')') + s.mid(i + 2, abre - i - 2) + QLatin1Char('"');
        const qsizetype f = s.indexOf(fecho, abre + 1);
        return f < 0 ? s.size() : f + fecho.size();
    }
    if (c != QLatin1Char('"') && c != QLatin1Char('\''))
        return i;
    // A digit separator (1'000) is no literal.
    if (c == QLatin1Char('\'') && i > 0 && s.at(i - 1).isDigit())
        return i;
    qsizetype j = i + 1;
    while (j < s.size() && s.at(j) != c) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal. At the end of the text this can carry j past the size, which the qMin below
        // brings back.
        if (s.at(j) == QLatin1Char('\\'))
            ++j;
        ++j;
    }
    return qMin(j + 1, s.size());
}

// Overwrites comments with blanks of the same length and keeps their line breaks, so offsets and
// line numbers still match the file; local() counts on this when it reports a place.
QString semComentarios(QString s)
{
    qsizetype i = 0;
    while (i < s.size()) {
        // Literals are stepped over before comments are looked for; otherwise the two slashes of a
        // text such as "a//b" would blank the rest of its line.
        const qsizetype depois = depoisDoLiteral(s, i);
        if (depois != i) {
            i = depois;
            continue;
        }
        if (s.at(i) == QLatin1Char('/') && i + 1 < s.size() && (s.at(i + 1) == QLatin1Char('/') || s.at(i + 1) == QLatin1Char('*'))) {
            const bool linha = s.at(i + 1) == QLatin1Char('/');
            qsizetype f = linha ? s.indexOf(QLatin1Char('\n'), i) : s.indexOf(QStringLiteral("*/"), i + 2);
            // A line comment stops before its line break and a block comment takes in its closing
            // mark; a block comment that is not closed runs to the end of the text.
            f = f < 0 ? s.size() : (linha ? f : f + 2);
            for (qsizetype k = i; k < f; ++k)
                if (s.at(k) != QLatin1Char('\n'))
                    s[k] = QLatin1Char(' ');
            i = f;
            continue;
        }
        ++i;
    }
    return s;
}

// Walks s from i to fim over literals and brackets and stops where a bracket closes one opened
// before i or, with separadores, at a ',' or ';' outside brackets; fim when neither comes.
qsizetype andar(const QString &s, qsizetype i, qsizetype fim, bool separadores)
{
    // Counts the brackets opened since i, without telling the three kinds apart. Angle brackets
    // are not counted, because in an expression they may be comparisons.
    int nivel = 0;
    for (qsizetype j = i; j < fim; ++j) {
        const qsizetype depois = depoisDoLiteral(s, j);
        if (depois != j) {
            // One less than the offset after the literal, because the loop's own ++j adds it back.
            j = depois - 1;
            continue;
        }
        const QChar c = s.at(j);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++nivel;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && nivel-- == 0)
            return j;
        else if (separadores && nivel == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';')))
            return j;
    }
    return fim;
}

// The offset of the bracket closing the one at i (( [ or {), or -1.
qsizetype fechamento(const QString &s, qsizetype i)
{
    // andar answers the limit it was given when nothing closes the bracket; here that is the size
    // of the text, an offset no bracket can have, so it can be told apart and becomes -1.
    const qsizetype f = andar(s, i + 1, s.size(), false);
    return f < s.size() ? f : -1;
}

// The arguments of the call whose parenthesis opens at i, split at the commas of its level.
std::vector<std::pair<qsizetype, qsizetype>> argumentos(const QString &s, qsizetype i, bool comAngulos = false)
{
    // Holds offsets into s as [start, end) pairs, blanks included. It stays empty both for a call
    // without arguments and for a parenthesis that is not closed.
    std::vector<std::pair<qsizetype, qsizetype>> args;
    const qsizetype f = fechamento(s, i);
    if (f < 0)
        return args;
    // With comAngulos the level also counts < and >, which suits parameter lists: "QMap<int, int>
    // m, int n" splits into two and not three. Calls leave it off, since there a < may be a
    // comparison.
    int nivel = 0;
    qsizetype inicio = i + 1;
    for (qsizetype j = i + 1; j < f; ++j) {
        const qsizetype depois = depoisDoLiteral(s, j);
        if (depois != j) {
            j = depois - 1;
            continue;
        }
        const QChar c = s.at(j);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{') || (comAngulos && c == QLatin1Char('<')))
            ++nivel;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}') || (comAngulos && c == QLatin1Char('>')))
            --nivel;
        else if (c == QLatin1Char(',') && nivel == 0) {
            args.emplace_back(inicio, j);
            inicio = j + 1;
        }
    }
    // The last argument has no comma after it and is added here. A blank one counts only after a
    // comma, so "()" gives no arguments rather than one empty one.
    if (!s.mid(inicio, f - inicio).trimmed().isEmpty() || !args.empty())
        args.emplace_back(inicio, f);
    return args;
}

// The name in one parameter's declaration, empty when there is none. The default value is cut
// first, at the = outside brackets; then the last word counts as a name only when something stands
// before it. "const QString &Nome = QString()" gives Nome, "int v[3]" gives v and a lone "int"
// gives nothing.
QString nomeDoParametro(QString p)
{
    int nivel = 0;
    for (qsizetype j = 0; j < p.size(); ++j) {
        const QChar c = p.at(j);
        if (c == QLatin1Char('(') || c == QLatin1Char('<') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++nivel;
        else if (c == QLatin1Char(')') || c == QLatin1Char('>') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --nivel;
        else if (c == QLatin1Char('=') && nivel == 0) {
            p.truncate(j);
            break;
        }
    }
    static const QRegularExpression nomeNoFim(QStringLiteral(R"re(^(.*[\s*&>])(\w+)\s*(\[[^\]]*\])?$)re"));
    const auto m = nomeNoFim.match(p.trimmed());
    return m.hasMatch() && !m.captured(1).trimmed().isEmpty() ? m.captured(2) : QString();
}

// What the head of a brace at namespace or class level opens.
enum class Tipo { Namespace, Classe, Funcao, Outro, Bloco };

struct Cabeca {
    // Outro is the answer for a head that is not recognised, such as an initialised variable;
    // lerFuncoes then passes over what its brace holds.
    Tipo tipo = Tipo::Outro;
    QString nome;              // of a namespace, a class or a function (qualified as written)
    QStringList parametros;    // of a function
    bool estatica = false;
    bool inicializador = false; // a constructor's initialiser list: a brace there is a member's
};

// Classifies the text between the end of the previous declaration and a brace. Access labels and a
// template's parameter list come off first, because the patterns below are anchored at the start.
// Namespaces and classes are tried before functions, which are recognised by their parenthesis and
// what follows it.
Cabeca lerCabeca(QString h)
{
    // A label such as "public:" ends in no semicolon, so it is still in front of the first head
    // that follows it.
    static const QRegularExpression rotulos(QStringLiteral(R"re(^(?:(?:public|protected|private)\s*:(?!:)\s*)+)re"));
    h = h.trimmed().remove(rotulos);
    if (h.startsWith(QLatin1String("template"))) {
        const qsizetype a = h.indexOf(QLatin1Char('<'));
        int nivel = 0;
        for (qsizetype j = a; a >= 0 && j < h.size(); ++j) {
            if (h.at(j) == QLatin1Char('<'))
                ++nivel;
            else if (h.at(j) == QLatin1Char('>') && --nivel == 0) {
                h = h.mid(j + 1).trimmed();
                break;
            }
        }
    }
    Cabeca c;
    static const QRegularExpression espaco(QStringLiteral(R"re(^(?:inline\s+)?namespace\b\s*([\w:]*))re"));
    static const QRegularExpression classe(QStringLiteral(R"re(^(?:class|struct|union|enum(?:\s+class)?)\b\s*(?:\[\[[^\]]*\]\]\s*)?(\w*))re"));
    if (const auto m = espaco.match(h); m.hasMatch()) {
        c.tipo = Tipo::Namespace;
        c.nome = m.captured(1);
        return c;
    }
    if (h.startsWith(QLatin1String("extern"))) {
        c.tipo = Tipo::Namespace;
        // The name has to be non-empty: lerFuncoes takes a namespace without a name for an
        // anonymous one and would mark the functions inside as local to their file.
        c.nome = QStringLiteral("extern");
        return c;
    }
    if (const auto m = classe.match(h); m.hasMatch()) {
        c.tipo = Tipo::Classe;
        c.nome = m.captured(1);
        return c;
    }
    // The first parenthesis outside template arguments, after the function's name.
    int angulos = 0;
    // In "std::function<void()> criar(int n)" the parenthesis of void() is passed over at angle
    // level 1 and the one after criar is taken.
    qsizetype abre = -1;
    for (qsizetype j = 0; j < h.size() && abre < 0; ++j) {
        const QChar ch = h.at(j);
        if (ch == QLatin1Char('<'))
            ++angulos;
        else if (ch == QLatin1Char('>'))
            --angulos;
        else if (ch == QLatin1Char('=') && angulos == 0)
            return c; // an initialised variable
        else if (ch == QLatin1Char('(') && angulos == 0)
            abre = j;
    }
    if (abre < 0)
        return c;
    // From the parenthesis back over blanks, then over letters, colons and tildes: "void
    // vx::Janela::abrir (" gives vx::Janela::abrir, with its qualifiers for lerFuncoes to split.
    qsizetype k = abre;
    while (k > 0 && h.at(k - 1).isSpace())
        --k;
    qsizetype n = k;
    while (n > 0 && (letraDeNome(h.at(n - 1)) || h.at(n - 1) == QLatin1Char(':') || h.at(n - 1) == QLatin1Char('~')))
        --n;
    const QString nome = h.mid(n, k - n);
    static const QStringList palavras{"if", "for", "while", "switch", "return", "sizeof", "decltype", "catch", "alignas"};
    if (nome.isEmpty() || palavras.contains(nome))
        return c;
    const qsizetype fecha = fechamento(h, abre);
    if (fecha < 0)
        return c;
    // What follows the parameters decides: nothing, qualifiers or a trailing return type make a
    // function, and a single colon makes a constructor with an initialiser list. Anything else
    // leaves the head as Outro.
    const QString resto = h.mid(fecha + 1).trimmed();
    static const QRegularExpression qualificadores(QStringLiteral(R"re(^(?:const|noexcept|override|final|volatile|&&|&|\s)*(?:->.*)?$)re"));
    static const QRegularExpression inicializador(QStringLiteral(R"re(^(?:const|noexcept|\s)*:(?!:))re"));
    if (qualificadores.match(resto).hasMatch())
        c.tipo = Tipo::Funcao;
    else if (inicializador.match(resto).hasMatch()) {
        c.tipo = Tipo::Funcao;
        c.inicializador = true;
    } else
        return c;
    c.nome = nome;
    c.estatica = h.startsWith(QLatin1String("static "));
    // Among several parameters an unnamed one keeps its place as an empty entry, because these
    // indices are later used to pick the arguments of a call.
    for (const auto &[a, b] : argumentos(h, abre, true))
        c.parametros << nomeDoParametro(h.mid(a, b - a));
    // A single unnamed entry, as from "(void)", is reduced to no parameters at all.
    if (c.parametros == QStringList{QString()})
        c.parametros.clear();
    return c;
}

// The functions of a source, each with its body; what is inside a function is not looked into.
void lerFuncoes(Fonte &f)
{
    // One pass over the text in two modes. Outside a body it collects heads and opens namespaces,
    // classes and functions; inside one it only matches braces. pilha mirrors the open braces in
    // both, so the closing brace of a body can be told from that of a block within it.
    const QString &s = f.texto;
    struct Quadro {
        Tipo tipo;
        QString nome;
    };
    std::vector<Quadro> pilha;
    qsizetype cabeca = 0;  // where the text before the next brace begins
    int parenteses = 0;    // open at namespace or class level
    bool dentro = false;   // inside a function body or another outer brace
    Cabeca pendente;       // the head whose initialiser list is being read
    bool lendoInicializador = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype depois = depoisDoLiteral(s, i);
        if (depois != i) {
            i = depois - 1;
            continue;
        }
        const QChar c = s.at(i);
        if (c == QLatin1Char('#') && !dentro) { // a preprocessor line
            const qsizetype nl = s.indexOf(QLatin1Char('\n'), i);
            // The line has no semicolon to end it, so the next head is made to begin after it; an
            // #include would otherwise become part of the following function's head.
            i = nl < 0 ? s.size() : nl;
            cabeca = i;
            continue;
        }
        if (dentro) {
            if (c == QLatin1Char('{'))
                pilha.push_back({Tipo::Bloco, {}});
            else if (c == QLatin1Char('}') && !pilha.empty()) {
                const Quadro q = pilha.back();
                pilha.pop_back();
                // Bodies are not searched for further functions, so the last one added is the one
                // that closes here. Until this point its fim is 0, and funcaoEm places nothing in
                // it.
                if (q.tipo == Tipo::Funcao)
                    f.funcoes.back().fim = i;
                // Inner blocks are merely popped; only the brace that set dentro brings the scan
                // back to reading heads.
                if (q.tipo == Tipo::Funcao || q.tipo == Tipo::Outro) {
                    dentro = false;
                    cabeca = i + 1;
                }
            }
            continue;
        }
        if (c == QLatin1Char('('))
            ++parenteses;
        else if (c == QLatin1Char(')'))
            --parenteses;
        else if (c == QLatin1Char(';')) {
            parenteses = 0;
            cabeca = i + 1;
            lendoInicializador = false;
        } else if (c == QLatin1Char('{')) {
            if (parenteses > 0) {
                // Braces inside parentheses (a default argument "= {}"): part of the head.
                const qsizetype f2 = fechamento(s, i);
                i = f2 < 0 ? s.size() : f2;
                continue;
            }
            // While an initialiser list is being read the head is kept as it was, because the text
            // from cabeca now also holds the members already passed.
            if (!lendoInicializador) {
                pendente = lerCabeca(s.mid(cabeca, i - cabeca));
                lendoInicializador = pendente.inicializador;
            }
            if (lendoInicializador) {
                // In an initialiser list a brace right after a name is a member's; the body's
                // follows a parenthesis or another brace.
                qsizetype antes = i;
                while (antes > 0 && s.at(antes - 1).isSpace())
                    --antes;
                // In "Foo() : a_{1}, b_(2) {" the first brace follows the name a_ and is skipped
                // to its end; the second follows a parenthesis and opens the body. A > before the
                // brace counts as the end of a name too, for a base with template arguments.
                if (antes > 0 && (letraDeNome(s.at(antes - 1)) || s.at(antes - 1) == QLatin1Char('>'))) {
                    const qsizetype f2 = fechamento(s, i);
                    i = f2 < 0 ? s.size() : f2;
                    continue;
                }
            }
            const Cabeca h = pendente;
            lendoInicializador = false;
            if (h.tipo == Tipo::Namespace || h.tipo == Tipo::Classe) {
                pilha.push_back({h.tipo, h.nome});
                cabeca = i + 1;
                continue;
            }
            dentro = true;
            if (h.tipo != Tipo::Funcao) {
                pilha.push_back({Tipo::Outro, {}});
                continue;
            }
            Funcao fn;
            // "vx::Janela::abrir" gives nome abrir and classe Janela. In "vx::abrir" the qualifier
            // is a namespace, so classe is cleared and the function is treated as free.
            const qsizetype dois = h.nome.lastIndexOf(QLatin1String("::"));
            fn.nome = dois < 0 ? h.nome : h.nome.mid(dois + 2);
            if (dois >= 0) {
                const QString qualificador = h.nome.left(dois);
                fn.classe = qualificador.mid(qualificador.lastIndexOf(QLatin1String("::")) + 1);
                if (fn.classe == QLatin1String("vx") || fn.classe == QLatin1String("test"))
                    fn.classe.clear();
            }
            bool anonimo = false;
            // The stack runs from the outermost brace inwards, so the innermost class around a
            // function defined in place wins.
            for (const Quadro &q : pilha) {
                if (q.tipo == Tipo::Classe)
                    fn.classe = q.nome;
                if (q.tipo == Tipo::Namespace && q.nome.isEmpty())
                    anonimo = true;
            }
            // static makes a free function local to its file, but on a member it means something
            // else and does not restrict who can call it.
            fn.local = anonimo || (h.estatica && fn.classe.isEmpty());
            fn.parametros = h.parametros;
            fn.corpo = i;
            f.funcoes.push_back(fn);
            pilha.push_back({Tipo::Funcao, {}});
        } else if (c == QLatin1Char('}')) {
            if (!pilha.empty())
                pilha.pop_back();
            cabeca = i + 1;
        }
    }
}

// What one reading step found. lerNome fills janelas and parametro, lerAntes and lerCorpo fill
// propriedades and encaminhados, and the indices always refer to the function of the context the
// step was given.
struct Resultado {
    QStringList janelas;
    int parametro = -1;     // the name is the function's parameter of that index
    QStringList propriedades;
    QList<int> encaminhados; // befores of the function's parameters of those indices
    QStringList erros;
};

class Leitor {
public:
    explicit Leitor(const QString &raiz)
    {
        QDirIterator it(raiz + QStringLiteral("/client"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList caminhos;
        while (it.hasNext()) {
            const QString caminho = it.next();
            if (!caminho.contains(QLatin1String("/tests/")))
                caminhos << caminho;
        }
        // Sorted so that the order of the results does not depend on the order in which the
        // directory is listed.
        caminhos.sort();
        for (const QString &caminho : caminhos) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                continue;
            auto f = std::make_unique<Fonte>();
            // The extra 1 is the separator, so raiz must come without a trailing slash: with
            // "/a/b", "/a/b/client/X.cpp" becomes "client/X.cpp".
            f->caminho = caminho.mid(raiz.size() + 1);
            f->texto = semComentarios(QString::fromUtf8(arquivo.readAll()));
            lerFuncoes(*f);
            // For "auto &registro = vx::WindowRegistry::instance()" the alias is registro. It
            // holds for the whole file, whichever function declares it.
            static const QRegularExpression apelido(QStringLiteral(R"re((\w+)\s*=\s*(?:vx::)?WindowRegistry::instance\(\))re"));
            for (auto m = apelido.globalMatch(f->texto); m.hasNext();)
                f->apelidos << m.next().captured(1);
            fontes_.push_back(std::move(f));
        }
        // Functions of the same name, overloads included, share one entry; those who look a name
        // up must filter by class, by file or by parameter.
        for (const auto &f : fontes_)
            for (const Funcao &fn : f->funcoes)
                porNome_[fn.nome].push_back({f.get(), &fn});
    }

    Abridores ler()
    {
        // This also finds the open of a file or another object; doRegistro keeps those called on
        // the registry or on one of its aliases.
        static const QRegularExpression abrir(QStringLiteral(R"re(\.\s*open\s*\()re"));
        for (const auto &f : fontes_) {
            for (auto it = abrir.globalMatch(f->texto); it.hasNext();) {
                const auto m = it.next();
                if (!doRegistro(*f, m.capturedStart()))
                    continue;
                const Contexto ctx{f.get(), funcaoEm(*f, m.capturedStart())};
                if (!ctx.funcao) {
                    resultado_.Nao_Lidos << local(*f, m.capturedStart()) + QStringLiteral(": an open outside any function read");
                    continue;
                }
                const auto args = argumentos(f->texto, m.capturedEnd() - 1);
                if (args.empty())
                    continue;
                Tarefa t;
                // The first argument is the window name and the third, when written, is the
                // function run on the window. Both stay as offsets and are read in seguir, where
                // the function around them is known.
                t.nome = {f.get(), args[0].first, args[0].second};
                if (args.size() > 2)
                    t.antes << Trecho{f.get(), args[2].first, args[2].second};
                t.ctx = ctx;
                t.origem << local(*f, m.capturedStart());
                seguir(t, 0);
            }
        }
        // Several routes through the callers can meet the same unreadable text, which is worth
        // reporting once.
        resultado_.Nao_Lidos.removeDuplicates();
        // The result is moved out, so ler is meant to be called once for each Leitor.
        return std::move(resultado_);
    }

private:
    // The state of one open as it is followed outwards. nome and antes hold what is still to be
    // read, and they are always text of the function in ctx; janelas and propriedades hold what is
    // settled, and origem lists the places passed so far.
    struct Tarefa {
        Trecho nome;
        QStringList janelas; // once the name is read
        bool nomeLido = false;
        QList<Trecho> antes;
        QStringList propriedades;
        Contexto ctx;
        QStringList origem;
    };

    // A call found by chamadas; ctx is the function the call stands in, where its arguments have
    // to be read.
    struct Chamada {
        const Fonte *fonte;
        qsizetype inicio;
        std::vector<std::pair<qsizetype, qsizetype>> args;
        Contexto ctx;
    };

    QString local(const Fonte &f, qsizetype pos) const
    {
        return f.caminho + QLatin1Char(':') + QString::number(f.texto.left(pos).count(QLatin1Char('\n')) + 1);
    }

    QString ondeEsta(const Contexto &ctx) const
    {
        QString nome = ctx.funcao ? ctx.funcao->nome : QStringLiteral("?");
        if (ctx.funcao && !ctx.funcao->classe.isEmpty())
            nome = ctx.funcao->classe + QStringLiteral("::") + nome;
        return ctx.fonte->caminho + QStringLiteral(" (") + nome + QLatin1Char(')');
    }

    void naoLido(const Contexto &ctx, const QString &oque) { resultado_.Nao_Lidos << ondeEsta(ctx) + QStringLiteral(": ") + oque; }

    static const Funcao *funcaoEm(const Fonte &f, qsizetype pos)
    {
        // Bodies in the list do not nest, so the first match is the one. A position in a head or a
        // parameter list lies before corpo and belongs to no function, while code in a lambda
        // belongs to the function around it.
        for (const Funcao &fn : f.funcoes)
            if (fn.corpo < pos && pos < fn.fim)
                return &fn;
        return nullptr;
    }

    static QString corpo(const Contexto &ctx) { return ctx.fonte->texto.mid(ctx.funcao->corpo, ctx.funcao->fim - ctx.funcao->corpo); }

    bool doRegistro(const Fonte &f, qsizetype ponto) const
    {
        const QString antes = f.texto.left(ponto).trimmed();
        if (antes.endsWith(QLatin1String("WindowRegistry::instance()")))
            return true;
        qsizetype n = antes.size();
        // Takes the word just before the dot. After a closing parenthesis that word is empty,
        // which is never an alias.
        while (n > 0 && letraDeNome(antes.at(n - 1)))
            --n;
        return f.apelidos.contains(antes.mid(n));
    }

    // Strips the wrappers a name or a function goes through unchanged.
    static QString desembrulhar(QString t)
    {
        static const QRegularExpression envoltorio(
            QStringLiteral(R"re(^(?:QStringLiteral|QString::fromLatin1|QString::fromUtf8|QLatin1String|QLatin1StringView|QString|std::move)\s*\()re"));
        for (;;) {
            t = t.trimmed();
            const auto m = envoltorio.match(t);
            // The wrapper is removed only when its parenthesis closes at the very end:
            // QString("a") + QString("b") starts with a wrapper too, but taking it off would leave
            // broken text. The loop handles nested ones, as in std::move(QStringLiteral("a")).
            if (!m.hasMatch() || fechamento(t, m.capturedEnd() - 1) != t.size() - 1)
                return t;
            t = t.mid(m.capturedEnd(), t.size() - 1 - m.capturedEnd());
        }
    }

    // The value a local or a capture of the function is given: the texts after "nome =".
    static std::vector<Trecho> valoresDe(const Contexto &ctx, const QString &nome)
    {
        std::vector<Trecho> valores;
        const QString &s = ctx.fonte->texto;
        // The name must not follow a dot or an arrow, which would make it a member of some object,
        // and a double = is a comparison. It is put in the pattern unescaped, so callers pass
        // plain identifiers.
        const QRegularExpression atribuicao(QStringLiteral(R"re((?<![\w.>])%1\s*=(?!=))re").arg(nome));
        for (auto it = atribuicao.globalMatch(s, ctx.funcao->corpo); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedStart() > ctx.funcao->fim)
                break;
            // Stopping at separators serves captures as well as statements: in [nome =
            // QStringLiteral("A"), this] the value ends at the comma, and for a last capture at
            // the closing bracket.
            const qsizetype j = andar(s, m.capturedEnd(), ctx.funcao->fim, true);
            valores.push_back({ctx.fonte, m.capturedEnd(), j});
        }
        return valores;
    }

    // Tries in turn a literal, a parameter of the function, a local with the values given to it,
    // and a call without arguments whose body just returns the name; what fits none becomes an
    // error. The depth limit ends the recursion for a local given from itself, as in nome = nome.
    Resultado lerNome(const Trecho &trecho, const Contexto &ctx, int profundidade)
    {
        Resultado r;
        const QString t = desembrulhar(trecho.texto());
        static const QRegularExpression literal(QStringLiteral(R"re(^"([^"\\]*)"$)re"));
        static const QRegularExpression identificador(QStringLiteral(R"re(^\w+$)re"));
        static const QRegularExpression semArgumentos(QStringLiteral(R"re(^(?:(\w+)::)?(\w+)\s*\(\s*\)$)re"));
        if (const auto m = literal.match(t); m.hasMatch()) {
            r.janelas << m.captured(1);
            return r;
        }
        if (profundidade < kProfundidade && ctx.funcao && identificador.match(t).hasMatch()) {
            if (const qsizetype i = ctx.funcao->parametros.indexOf(t); i >= 0) {
                r.parametro = int(i);
                return r;
            }
            // A local or a capture given the name (or the parameter) before.
            for (const Trecho &v : valoresDe(ctx, t)) {
                const Resultado dele = lerNome(v, ctx, profundidade + 1);
                r.janelas << dele.janelas;
                r.erros << dele.erros;
                if (dele.parametro >= 0)
                    r.parametro = dele.parametro;
            }
            if (!r.janelas.isEmpty() || !r.erros.isEmpty() || r.parametro >= 0)
                return r;
        }
        if (const auto m = semArgumentos.match(t); m.hasMatch() && profundidade < kProfundidade) {
            // A function that returns the name: "{ return QStringLiteral("..."); }".
            for (const auto &[fonte, fn] : porNome_.value(m.captured(2))) {
                if (!m.captured(1).isEmpty() && fn->classe != m.captured(1))
                    continue;
                static const QRegularExpression retorno(QStringLiteral(R"re(^\{\s*return\s+(.*);\s*\}$)re"), QRegularExpression::DotMatchesEverythingOption);
                // The text runs from the opening to the closing brace, both included, as the
                // pattern needs. The captured offsets count from the opening brace, so fn->corpo
                // is added to turn them back into offsets of the source.
                const auto corpoRetorno = retorno.match(fonte->texto.mid(fn->corpo, fn->fim + 1 - fn->corpo));
                if (!corpoRetorno.hasMatch())
                    continue;
                const Resultado dele = lerNome({fonte, fn->corpo + corpoRetorno.capturedStart(1), fn->corpo + corpoRetorno.capturedEnd(1)},
                                               {fonte, fn}, profundidade + 1);
                // Errors of a candidate are not passed on, since another function of that name may
                // give the window; when none does, the error below covers the call.
                r.janelas << dele.janelas;
            }
            if (!r.janelas.isEmpty())
                return r;
        }
        r.erros << QStringLiteral("window name %1").arg(trecho.texto().simplified());
        return r;
    }

    // The lambda that starts at trecho: its first parameter's name and its body.
    static bool lerLambda(const Trecho &trecho, QString &parametro, Trecho &corpoLambda)
    {
        // Works on the source itself and not on the unwrapped text, so that the body comes back as
        // offsets lerCorpo can search.
        const QString &s = trecho.fonte->texto;
        qsizetype i = trecho.inicio;
        while (i < trecho.fim && s.at(i).isSpace())
            ++i;
        if (i >= trecho.fim || s.at(i) != QLatin1Char('['))
            return false;
        const qsizetype capturas = fechamento(s, i);
        qsizetype j = capturas + 1;
        while (j < trecho.fim && s.at(j).isSpace())
            ++j;
        if (j < trecho.fim && s.at(j) == QLatin1Char('(')) {
            const auto params = argumentos(s, j, true);
            if (!params.empty())
                parametro = nomeDoParametro(s.mid(params[0].first, params[0].second - params[0].first));
            j = fechamento(s, j) + 1;
        }
        // Searching for the brace passes over what may stand before it, such as mutable or a
        // return type.
        const qsizetype abre = s.indexOf(QLatin1Char('{'), j);
        if (abre < 0 || abre >= trecho.fim)
            return false;
        corpoLambda = {trecho.fonte, abre, fechamento(s, abre)};
        return corpoLambda.fim > abre;
    }

    // Reads the function run on the window. An empty one yields nothing and no error, a lambda has
    // its body read, a parameter is left to the callers through encaminhados, and a local stands
    // for the values it was given.
    Resultado lerAntes(const Trecho &trecho, const Contexto &ctx, int profundidade)
    {
        Resultado r;
        const QString t = desembrulhar(trecho.texto());
        static const QRegularExpression vazio(QStringLiteral(R"re(^(?:\{\s*\}|nullptr|std::function<.*>\s*(?:\(\s*\)|\{\s*\}))?$)re"));
        if (vazio.match(t).hasMatch())
            return r;
        QString parametro;
        Trecho corpoLambda;
        if (lerLambda(trecho, parametro, corpoLambda))
            return lerCorpo(corpoLambda, parametro, ctx, profundidade);
        static const QRegularExpression identificador(QStringLiteral(R"re(^\w+$)re"));
        if (identificador.match(t).hasMatch() && ctx.funcao) {
            if (const qsizetype i = ctx.funcao->parametros.indexOf(t); i >= 0) {
                r.encaminhados << int(i);
                return r;
            }
            if (profundidade < kProfundidade) {
                const std::vector<Trecho> valores = valoresDe(ctx, t);
                for (const Trecho &v : valores) {
                    const Resultado dele = lerAntes(v, ctx, profundidade + 1);
                    r.propriedades << dele.propriedades;
                    r.encaminhados << dele.encaminhados;
                    r.erros << dele.erros;
                }
                // A local with values is settled by them even when they set no property; one
                // without any falls through to the error.
                if (!valores.empty())
                    return r;
            }
        }
        r.erros << QStringLiteral("before %1").arg(t.left(60).simplified());
        return r;
    }

    // The names an array of literals of the function holds ("const char *nomes[] = {...}").
    static QStringList literaisDoVetor(const Contexto &ctx, const Trecho &onde, const QString &vetor)
    {
        QStringList nomes;
        const QRegularExpression declaracao(QStringLiteral(R"re(\b%1\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\})re").arg(vetor));
        // The whole function is searched and not just the body being read, because a lambda may
        // use an array declared outside it.
        const qsizetype de = ctx.funcao ? ctx.funcao->corpo : onde.inicio;
        const qsizetype ate = ctx.funcao ? ctx.funcao->fim : onde.fim;
        const auto m = declaracao.match(ctx.fonte->texto.mid(de, ate - de));
        static const QRegularExpression literal(QStringLiteral(R"re("([^"\\]*)")re"));
        for (auto it = literal.globalMatch(m.captured(1)); m.hasMatch() && it.hasNext();)
            nomes << it.next().captured(1);
        return nomes;
    }

    // The properties a body sets on the window it calls `janela`, and where it hands it on.
    Resultado lerCorpo(const Trecho &corpo, const QString &janela, const Contexto &ctx, int profundidade)
    {
        Resultado r;
        const QString &s = corpo.fonte->texto;
        static const QRegularExpression chamada(QStringLiteral(R"re((?<![\w])([A-Za-z_]\w*)\s*\()re"));
        static const QRegularExpression literal(QStringLiteral(R"re(^"([^"\\]*)"$)re"));
        static const QRegularExpression condicional(QStringLiteral(R"re(^[^"?]*\?\s*"([^"\\]*)"\s*:\s*"([^"\\]*)"$)re"));
        static const QRegularExpression elemento(QStringLiteral(R"re(^(\w+)\s*\[\s*\w+\s*\]$)re"));
        static const QStringList palavras{"if", "for", "while", "switch", "return", "sizeof", "catch", "QStringLiteral", "QVariant",
                                          "QVariantList", "QVariantMap", "QString", "QStringList", "static_cast", "int"};
        // The search goes on right after each opening parenthesis, so calls written inside the
        // arguments of another call are visited as well.
        for (auto it = chamada.globalMatch(s, corpo.inicio); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedStart() >= corpo.fim)
                break;
            const QString nome = m.captured(1);
            const auto args = argumentos(s, m.capturedEnd() - 1);
            const QString antes = s.mid(qMax<qsizetype>(0, m.capturedStart() - 2), qMin<qsizetype>(2, m.capturedStart())).trimmed();
            const bool metodo = antes.endsWith(QLatin1Char('.')) || antes.endsWith(QLatin1String("->"));
            // Handled before the filter on methods below: setProperty is itself called with a dot
            // or an arrow and would be dropped there.
            if (nome == QLatin1String("setProperty")) {
                if (args.empty())
                    continue;
                // Three forms are read: "A" gives A, x ? "A" : "B" gives both because either may
                // be set, and nomes[i] gives the literals of the array nomes. Other forms are
                // reported as errors.
                const QString n = s.mid(args[0].first, args[0].second - args[0].first).trimmed();
                if (const auto l = literal.match(n); l.hasMatch())
                    r.propriedades << l.captured(1);
                else if (const auto c = condicional.match(n); c.hasMatch())
                    r.propriedades << c.captured(1) << c.captured(2);
                else if (const auto e = elemento.match(n); e.hasMatch() && !literaisDoVetor(ctx, corpo, e.captured(1)).isEmpty())
                    r.propriedades << literaisDoVetor(ctx, corpo, e.captured(1));
                else
                    r.erros << QStringLiteral("setProperty(%1, ...)").arg(n.simplified());
                continue;
            }
            if (metodo || palavras.contains(nome) || janela.isEmpty())
                continue;
            // The index of the argument that is the window, passed as itself, by address or
            // dereferenced; a call that does not receive it has no bearing on its properties.
            int posicao = -1;
            for (int k = 0; k < int(args.size()); ++k) {
                const QString a = s.mid(args[k].first, args[k].second - args[k].first).trimmed();
                if (a == janela || a == QLatin1Char('&') + janela || a == QLatin1Char('*') + janela)
                    posicao = k;
            }
            if (posicao < 0)
                continue;
            if (ctx.funcao) {
                // Calling a parameter with the window runs something the caller supplied. In a
                // function with the parameters nome and antes, the call antes(w) records index 1.
                if (const qsizetype i = ctx.funcao->parametros.indexOf(nome); i >= 0) {
                    r.encaminhados << int(i);
                    continue;
                }
            }
            // A function that sets properties on the window it is given.
            bool achada = false;
            for (const auto &[fonte, fn] : porNome_.value(nome)) {
                if (posicao >= fn->parametros.size() || fn->parametros.at(posicao).isEmpty() || profundidade >= kProfundidade)
                    continue;
                // A function local to another file cannot be the one called here, even with the
                // same name.
                if (fn->local && fonte != ctx.fonte)
                    continue;
                achada = true;
                // The called function is read in its own context, since its parameters and locals
                // are not those of ctx.
                const Contexto dela{fonte, fn};
                const Resultado dele = lerCorpo({fonte, fn->corpo, fn->fim}, fn->parametros.at(posicao), dela, profundidade + 1);
                r.propriedades << dele.propriedades;
                r.erros << dele.erros;
                // What it hands on to its own parameters is what this call gives them.
                for (const int k : dele.encaminhados) {
                    if (k >= int(args.size()))
                        continue;
                    const Resultado dado = lerAntes({corpo.fonte, args[k].first, args[k].second}, ctx, profundidade + 1);
                    r.propriedades << dado.propriedades;
                    r.encaminhados << dado.encaminhados;
                    r.erros << dado.erros;
                }
            }
            if (!achada)
                r.erros << QStringLiteral("the window handed to %1").arg(nome);
        }
        return r;
    }

    // Every call of the function of ctx in the sources it can be called from.
    std::vector<Chamada> chamadas(const Contexto &ctx) const
    {
        std::vector<Chamada> lista;
        const Funcao &fn = *ctx.funcao;
        const QRegularExpression chamada(QStringLiteral(R"re((?<![\w])%1\s*\()re").arg(fn.nome));
        for (const auto &f : fontes_) {
            // The function's own file is searched in every case. Other files are left out for a
            // local function and, for a member, when they do not mention its class by name.
            if (f.get() != ctx.fonte
                && (fn.local || (!fn.classe.isEmpty() && !QRegularExpression(QStringLiteral(R"re(\b%1\b)re").arg(fn.classe)).match(f->texto).hasMatch())))
                continue;
            for (auto it = chamada.globalMatch(f->texto); it.hasNext();) {
                const auto m = it.next();
                const Funcao *onde = funcaoEm(*f, m.capturedStart());
                if (!onde || onde == &fn) // a declaration, or the function calling itself
                    continue;
                const QString antes = f->texto.mid(qMax<qsizetype>(0, m.capturedStart() - 2), qMin<qsizetype>(2, m.capturedStart())).trimmed();
                // After a dot or an arrow the name is a method of some object, so it is not a call
                // of this free function.
                if (fn.classe.isEmpty() && (antes.endsWith(QLatin1Char('.')) || antes.endsWith(QLatin1String("->"))))
                    continue;
                lista.push_back({f.get(), m.capturedStart(), argumentos(f->texto, m.capturedEnd() - 1), {f.get(), onde}});
            }
        }
        return lista;
    }

    // Settles what it can in the current function, then either records the result or calls itself
    // once for each caller. A window name that cannot be read ends the branch; an unreadable third
    // argument is reported and the rest goes on.
    void seguir(Tarefa t, int profundidade)
    {
        int parametro = -1;
        if (!t.nomeLido) {
            const Resultado nome = lerNome(t.nome, t.ctx, 0);
            if (!nome.erros.isEmpty()) {
                for (const QString &e : nome.erros)
                    naoLido(t.ctx, e);
                return;
            }
            t.janelas = nome.janelas;
            parametro = nome.parametro;
            // Once the name is read it is not looked at again in the callers, even if the third
            // argument still has to be followed there.
            t.nomeLido = parametro < 0;
        }
        QList<int> encaminhados;
        for (const Trecho &antes : std::as_const(t.antes)) {
            const Resultado r = lerAntes(antes, t.ctx, 0);
            t.propriedades << r.propriedades;
            encaminhados << r.encaminhados;
            for (const QString &e : r.erros)
                naoLido(t.ctx, e);
        }
        // These pieces belong to the current function and have been read; the callers' arguments
        // take their place below.
        t.antes.clear();
        if (parametro < 0 && encaminhados.isEmpty()) {
            t.propriedades.removeDuplicates();
            // One entry for each window the name can stand for, with the same properties. The
            // origin reads from the open outwards, as in "client/a/A.cpp:40 <- client/b/B.cpp:12".
            for (const QString &janela : std::as_const(t.janelas))
                resultado_.Aberturas.push_back({janela, t.propriedades, t.origem.join(QStringLiteral(" <- "))});
            return;
        }
        // This also ends the walk when two functions call each other, as chamadas leaves out only
        // a function's calls to itself.
        if (profundidade >= kProfundidade) {
            naoLido(t.ctx, QStringLiteral("callers followed too deep"));
            return;
        }
        const std::vector<Chamada> lista = chamadas(t.ctx);
        for (const Chamada &c : lista) {
            // Each caller gets its own copy, so properties and places found along one route do not
            // leak into another.
            Tarefa seguinte = t;
            seguinte.ctx = c.ctx;
            seguinte.origem << local(*c.fonte, c.inicio);
            if (parametro >= 0) {
                if (parametro >= int(c.args.size())) {
                    naoLido(c.ctx, QStringLiteral("%1 called without the window name").arg(t.ctx.funcao->nome));
                    continue;
                }
                seguinte.nome = {c.fonte, c.args[parametro].first, c.args[parametro].second};
            }
            // A caller that leaves the argument to its default adds nothing to read, and the route
            // goes on without it.
            for (const int k : std::as_const(encaminhados))
                if (k < int(c.args.size()))
                    seguinte.antes << Trecho{c.fonte, c.args[k].first, c.args[k].second};
            seguir(seguinte, profundidade + 1);
        }
    }

    // Owns the sources that porNome_, Contexto and Trecho point into, so it must keep them for as
    // long as any of those is in use.
    std::vector<std::unique_ptr<Fonte>> fontes_;
    QHash<QString, std::vector<std::pair<const Fonte *, const Funcao *>>> porNome_;
    Abridores resultado_;
};

} // namespace

} // namespace leitura_de_abridores

// Raiz is the directory that holds client, written without a trailing slash. The sources are read
// anew on each call.
Abridores Ler_Abridores(const QString &Raiz)
{
    return leitura_de_abridores::Leitor(Raiz).ler();
}

} // namespace vx::test
