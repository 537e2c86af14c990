// The debit note: its select (the latest payment date, the ordering), the document as a word
// processor reads it (unpacked by the spreadsheet tests' unzip program, read here with QtXml:
// header paragraphs and their styles, the picture, margins, the table with its totals coloured,
// the declaration's total) and the titles report window's button (its refusals before any
// select, success opening the file, the first row's branch named when the branches come along,
// an unwritable folder keeping the window open).

#include "client/finance/Nota_de_Debito.h"
#include "client/finance/Selecao_de_Titulos.h"
#include "client/finance/ufrmFI_Relatorio_de_Titulos.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include "tests/support/XlsxReader.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// The parts are parsed with namespace processing on, so elements and attributes are looked up by
// these URIs and their local names. The prefix the writer chose does not matter to those lookups.
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");

// What the test reads back of a note: the body's paragraphs and table cells (text, and the
// properties of their paragraph and first run's styles), the styles part, the entries.
struct Nota_Lida {
    // One paragraph as the tests compare it, whether it stands in the body or in a table cell.
    struct Bloco {
        QString texto;
        std::map<QString, QString> estilo; // paragraph and first run properties, "fo:font-size" ...
    };
    // Direct children of the document's text only; paragraphs inside cells go to linhas. The tests
    // read the company's name at index 1, because one paragraph comes before it.
    std::vector<Bloco> paragrafos;
    std::vector<std::vector<Bloco>> linhas;
    // One height per row, pushed together with linhas, so both lists share their index.
    QStringList alturas;
    // Counts the table-column elements as written; a column element carrying a repeat attribute
    // would count once.
    int colunas = 0;
    // Left, right, top and bottom in that order, each followed by a space, so the joined text ends
    // with a space too.
    QString margens;
    QStringList figuras;
};

// Walks the children in document order and recurses into spans and other elements. OpenDocument
// collapses runs of blanks, so tabs and repeated spaces are elements of their own and must be
// turned back into characters: an s element with c="3" between "a" and "b" gives "a", three
// spaces, "b". Without c it stands for one space.
QString textoDe(const QDomElement &p)
{
    QString t;
    for (QDomNode n = p.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            t += n.toText().data();
        else if (n.isElement() && n.toElement().localName() == QLatin1String("tab"))
            t += QLatin1Char('\t');
        else if (n.isElement() && n.toElement().localName() == QLatin1String("s"))
            t += QString(n.toElement().attributeNS(kText, QStringLiteral("c"), QStringLiteral("1")).toInt(), QLatin1Char(' '));
        else if (n.isElement())
            t += textoDe(n.toElement());
    }
    return t;
}

// Unpacks the document, flattens the styles of content.xml into a map by name, then walks the body
// once and resolves each paragraph against that map. Styles must be collected first, since the
// blocks copy their properties while the body is walked. Page margins come from styles.xml, which
// is parsed apart.
Nota_Lida ler(const QString &arquivo)
{
    // The folder is deleted when this function returns. Nothing in the result points into it: the
    // parts are read into memory and the pictures are kept as names.
    QTemporaryDir aberto;
    unzipTo(arquivo, aberto.path());
    const QDir d(aberto.path());
    // EXPECT instead of ASSERT, because a lambda returning a document cannot use ASSERT's bare
    // return. A part that can't be opened marks the test as failed and yields an empty document,
    // so the lookups below find nothing.
    const auto parte = [&](const char *nome) {
        QFile f(d.filePath(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        QDomDocument doc;
        // The true turns namespace processing on. Without it localName() and the NS lookups used
        // throughout this reader would find nothing.
        doc.setContent(f.readAll(), true);
        return doc;
    };
    QDomDocument conteudo = parte("content.xml");
    // Style name to properties, the key being the prefixed attribute name. Only the styles of
    // content.xml are in it; a property inherited from styles.xml would not show up.
    std::map<QString, std::map<QString, QString>> estilos;
    const QDomNodeList lista = conteudo.elementsByTagNameNS(kStyle, QStringLiteral("style"));
    for (int i = 0; i < lista.size(); ++i) {
        const QDomElement e = lista.item(i).toElement();
        auto &props = estilos[e.attributeNS(kStyle, QStringLiteral("name"))];
        // A style keeps its paragraph, text and row properties in separate child elements. They
        // are merged into one map, so the tests can ask for "fo:text-align" and "fo:font-size"
        // alike; if two children held the same key, the later one would win.
        for (QDomElement p = e.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
            for (int a = 0; a < p.attributes().size(); ++a) {
                const QDomAttr at = p.attributes().item(a).toAttr();
                props[at.prefix() + QLatin1Char(':') + at.localName()] = at.value();
            }
    }
    const auto bloco = [&](const QDomElement &p) {
        // Indexing with an unknown or missing style name adds an empty entry, so such a paragraph
        // gets no properties here. A test that then reads one with at() throws, which is how a
        // missing property shows.
        Nota_Lida::Bloco b{textoDe(p), estilos[p.attributeNS(kText, QStringLiteral("style-name"))]};
        // The first span's properties are laid over the paragraph's, as the run's formatting
        // overrides that of its paragraph. Later spans add their text but not their style.
        if (const QDomElement run = p.firstChildElement(QStringLiteral("span")); !run.isNull())
            for (const auto &[k, v] : estilos[run.attributeNS(kText, QStringLiteral("style-name"))])
                b.estilo[k] = v;
        return b;
    };
    Nota_Lida n;
    // Tag names are compared without prefix here, since namespace processing has split it off: the
    // path is the root, its body, then the text element that holds the paragraphs and the table.
    const QDomElement corpo = conteudo.documentElement().firstChildElement(QStringLiteral("body")).firstChildElement(QStringLiteral("text"));
    for (QDomElement e = corpo.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Whatever is not a paragraph is taken for the table. A second such element would add its
        // rows to the same list and overwrite the column count, so this reader suits a body with
        // one table.
        if (e.localName() == QLatin1String("p")) {
            n.paragrafos.push_back(bloco(e));
            continue;
        }
        n.colunas = e.elementsByTagNameNS(kTable, QStringLiteral("table-column")).size();
        for (QDomElement r = e.firstChildElement(QStringLiteral("table-row")); !r.isNull(); r = r.nextSiblingElement(QStringLiteral("table-row"))) {
            // A row names its style in the table namespace, unlike paragraphs, which use the text
            // namespace. A row without a height adds an empty string, which keeps the index in
            // step with linhas.
            n.alturas << estilos[r.attributeNS(kTable, QStringLiteral("style-name"))][QStringLiteral("style:row-height")];
            std::vector<Nota_Lida::Bloco> linha;
            // The cell's first child element is read as its paragraph. An empty cell still adds a
            // block with empty text, so the index in linha remains the column number.
            for (QDomElement c = r.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
                linha.push_back(bloco(c.firstChildElement()));
            n.linhas.push_back(linha);
        }
    }
    QDomDocument estilo = parte("styles.xml");
    // The first page layout decides. If there were none, item(0) would be null and the margins
    // would come back as four spaces.
    const QDomElement pagina = estilo.elementsByTagNameNS(kStyle, QStringLiteral("page-layout-properties")).item(0).toElement();
    for (const char *m : {"margin-left", "margin-right", "margin-top", "margin-bottom"})
        n.margens += pagina.attributeNS(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"), QLatin1String(m)) + QLatin1Char(' ');
    n.figuras = QDir(d.filePath(QStringLiteral("Pictures"))).entryList(QDir::Files);
    return n;
}

// Draws the logo in memory instead of keeping a picture beside the tests. Its 400 by 100 pixels
// have the 4 to 1 ratio that notaDeTeste's 250 by 62.5 keeps.
QByteArray logoJpeg()
{
    QImage img(400, 100, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return bytes;
}

// A note filled by hand, so the document can be tested without a server or a window. The balances
// 60 and 40 plus 12.34 of interest and no fine make the 112,34 the declaration must show.
Nota_de_Debito notaDeTeste()
{
    Nota_de_Debito n;
    // The values are matched to the fields by position, so their order must follow the type's
    // declaration. CEP, CNPJ and telephones are bare digits on purpose: the document has to add
    // the punctuation, for instance 09750000 becoming 09750-000.
    n.Empresa = {QStringLiteral("Vandrelux Aços Ltda"), QStringLiteral("Av. das Indústrias"), QStringLiteral("1500"), QStringLiteral("Distrito"),
                 QStringLiteral("São Bernardo"), QStringLiteral("09750000"), QStringLiteral("11222333000181"), QStringLiteral("123456"),
                 QStringLiteral("11"), QStringLiteral("43215678"), QStringLiteral("11"), QStringLiteral("43219999"),
                 QStringLiteral("cobranca@vandrelux.example"), QStringLiteral("Atenciosamente, Depto. Financeiro")};
    n.Terceiro = QStringLiteral("JOAO");
    n.CNPJ_CPF = QStringLiteral("12345678909");
    n.Logo = logoJpeg();
    n.Logo_Largura = 250;
    n.Logo_Altura = 62.5;
    // The first title's value (100) differs from its balance (60), so a total taken from the wrong
    // column would show. The second has a null payment date and no interest or fine, which covers
    // the blank cell and the zero amounts.
    n.Titulos = {{QStringLiteral("101/01"), QDate(2024, 3, 5), QDate(2024, 3, 31), QDate(2024, 4, 2), vx::Decimal::fromString(u"100"),
                  vx::Decimal::fromString(u"60"), vx::Decimal::fromString(u"12.34"), vx::Decimal()},
                 {QStringLiteral("102/01"), QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(), vx::Decimal::fromString(u"40"),
                  vx::Decimal::fromString(u"40"), vx::Decimal(), vx::Decimal()}};
    return n;
}

} // namespace

// Compares the select's text alone; no server runs it here. The choices carry just what the select
// needs, and the same object is reused with another ordering each time.
TEST(NotaDeDebito, TheSelectAddsTheLatestPaymentWithPrincipal_AndSortsByTheOrderingButTheThirdPartys)
{
    Escolhas_de_Titulos e;
    e.Empresa_Atual = 1;
    e.Aberto = true;
    e.Especies = {1};
    e.Ordenacao = Ordenacao_de_Titulos::Terceiro;
    const QString terceiro = Sentenca_Nota_de_Debito(e);
    // The condition on Titulo_Valor_Pago belongs to the payment date's subselect, so a movement
    // that paid no principal gives no date but does not remove the title from the note.
    EXPECT_TRUE(terceiro.contains(QStringLiteral("M.ID_Tipo_Movimento In (4, 6, 7, 5) and P.Titulo_Valor_Pago > 0) as Data_Pagamento From FI_Titulo A")))
        << terceiro.toStdString();
    // Ordering by third party adds no clause to the note's select, while the other two orderings
    // below do.
    EXPECT_FALSE(terceiro.contains(QStringLiteral("Order By")));
    e.Ordenacao = Ordenacao_de_Titulos::Emissao;
    // endsWith, not contains: the clause must close the select, after every condition.
    EXPECT_TRUE(Sentenca_Nota_de_Debito(e).endsWith(QStringLiteral(" Order By A.Data_Emissao")));
    e.Ordenacao = Ordenacao_de_Titulos::Vencimento;
    EXPECT_TRUE(Sentenca_Nota_de_Debito(e).endsWith(QStringLiteral(" Order By A.Data_Vencimento")));
}

// Saves the note of notaDeTeste, reads it back with ler and compares the contents in reading
// order: page, header paragraphs, declaration, closing text, table.
TEST(NotaDeDebito, TheDocumentHoldsTheHeaderTheDeclarationAndTheTitlesWithTheirTotals)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nota.odt"));
    // ASSERT, because the rest of the test reads the file and would fail for the wrong reason
    // without it.
    ASSERT_TRUE(Documento_Nota_de_Debito(notaDeTeste()).save(arquivo));
    const Nota_Lida n = ler(arquivo);
    // The space at the end comes from ler, which puts one after each margin.
    EXPECT_EQ(n.margens, QStringLiteral("30.00pt 18.00pt 40.00pt 10.00pt "));
    EXPECT_EQ(n.figuras.size(), 1);
    // Guards the fixed indexes used below; indexing past the end of the vector would be undefined
    // behaviour, not a failed expectation.
    ASSERT_GE(n.paragrafos.size(), 10u);
    QStringList textos;
    // Starts at 1 to pass over the paragraph before the company's name, and stops at 7, the
    // declaration.
    for (std::size_t i = 1; i <= 7; ++i)
        textos << n.paragrafos[i].texto;
    // The masks can be traced from the digits in notaDeTeste: 11222333000181 becomes
    // 11.222.333/0001-81, 12345678909 becomes 123.456.789-09, and area code 11 with 43215678
    // becomes 55 11-4321-5678. The tabs between the two halves of a line are part of the
    // comparison.
    EXPECT_EQ(textos, (QStringList{
                          QStringLiteral("Vandrelux Aços Ltda"),
                          QStringLiteral("Av. das Indústrias, 1500 - Distrito - São Bernardo - CEP: 09750-000"),
                          QStringLiteral("C.N.P.J.: 11.222.333/0001-81\t\tI.E.: 123456"),
                          QStringLiteral("Fone.: 55 11-4321-5678\t\t\tFax: 55 11-4321-9999"),
                          QStringLiteral("Email: cobranca@vandrelux.example"),
                          QStringLiteral("NOTA DE DÉBITO"),
                          QStringLiteral("Declaramos para os devidos fins que a empresa JOAO - CNPJ.: 123.456.789-09 liquidou os títulos abaixo sem os "
                                         "devidos juros e custas no valor total de R$ 112,34"),
                      }));
    const auto &empresa = n.paragrafos[1].estilo;
    EXPECT_EQ(empresa.at(QStringLiteral("fo:font-size")), QStringLiteral("12.00pt"));
    EXPECT_EQ(empresa.at(QStringLiteral("style:text-underline-style")), QStringLiteral("solid"));
    // Underlining has to be switched off by an explicit "none" after the company's name; at()
    // would throw if the property were merely left out.
    EXPECT_EQ(n.paragrafos[2].estilo.at(QStringLiteral("style:text-underline-style")), QStringLiteral("none"));
    // Paragraph 5 is the e-mail, the last line of the header, so its lower margin sets the gap
    // above the title.
    EXPECT_EQ(n.paragrafos[5].estilo.at(QStringLiteral("fo:margin-bottom")), QStringLiteral("20.00pt"));
    const auto &titulo = n.paragrafos[6].estilo;
    EXPECT_EQ(titulo.at(QStringLiteral("fo:text-align")), QStringLiteral("center"));
    EXPECT_EQ(titulo.at(QStringLiteral("fo:font-weight")), QStringLiteral("bold"));
    EXPECT_EQ(titulo.at(QStringLiteral("fo:font-size")), QStringLiteral("11.00pt"));
    // The declaration follows a bold title and must return to normal weight explicitly.
    EXPECT_EQ(n.paragrafos[7].estilo.at(QStringLiteral("fo:font-weight")), QStringLiteral("normal"));
    EXPECT_EQ(n.paragrafos.back().texto, QStringLiteral("Atenciosamente, Depto. Financeiro"));

    EXPECT_EQ(n.colunas, 8);
    ASSERT_EQ(n.linhas.size(), 4u) << "header, two titles, totals";
    QStringList cabecalho;
    for (const auto &c : n.linhas[0])
        cabecalho << c.texto;
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("Título"), QStringLiteral("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento"),
                                      QStringLiteral("VALOR"), QStringLiteral("SALDO"), QStringLiteral("JUROS"), QStringLiteral("MULTA")}));
    // QStringList(4, ...) repeats one height, so this also checks that the header and totals rows
    // are as high as the titles' rows.
    EXPECT_EQ(n.alturas, QStringList(4, QStringLiteral("15.00pt")));
    QStringList primeiro;
    for (const auto &c : n.linhas[1])
        primeiro << c.texto;
    EXPECT_EQ(primeiro, (QStringList{QStringLiteral("101/01"), QStringLiteral("05/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("02/04/2024"),
                                     QStringLiteral("100,00"), QStringLiteral("60,00"), QStringLiteral("12,34"), QStringLiteral("0,00")}));
    // Row 2 is the second title, whose QDate() is null; column 3 is the payment date.
    EXPECT_EQ(n.linhas[2][3].texto, QString()) << "no payment, no date";
    const auto &totais = n.linhas[3];
    EXPECT_EQ(totais[4].texto, QStringLiteral("Totais:"));
    // 60 + 40, the sum of the balances. The value column would have given 140, and it has no
    // total: its cell holds the label.
    EXPECT_EQ(totais[5].texto, QStringLiteral("100,00"));
    EXPECT_EQ(totais[6].texto, QStringLiteral("12,34"));
    EXPECT_EQ(totais[7].texto, QStringLiteral("0,00"));
    // Each total is coloured by its own amount: 12,34 of interest is red, while a fine of zero
    // stays black in the same row.
    EXPECT_EQ(totais[6].estilo.at(QStringLiteral("fo:color")), QStringLiteral("#ff0000"));
    EXPECT_EQ(totais[7].estilo.at(QStringLiteral("fo:color")), QStringLiteral("#000000"));
}

TEST(NotaDeDebito, TheTotalsAreDecimalSums)
{
    std::vector<Titulo_Nota_de_Debito> t(3);
    for (auto &x : t) {
        x.Titulo_Saldo = vx::Decimal::fromString(u"0.1");
        x.Juros_Saldo = vx::Decimal::fromString(u"0.2");
    }
    const Totais_Nota_de_Debito s = Totalizar(t);
    EXPECT_EQ(s.Saldo.toString(2), QStringLiteral("0.30"));
    EXPECT_EQ(s.Total().toString(2), QStringLiteral("0.90"));
}

namespace {

// Company 1's own record (1) with its billing address; customer JOAO (12, a person) with title
// 101/01 (100,00 balance, 12,34 interest) and 103/01 paid on 20/03 (movement type 5, principal 0:
// no payment date); VANDRELUX (10) another customer. The fixed text of the finance parameters.
const QString kNota = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'São Bernardo do Campo'), (55, 35, 2, 'Diadema');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP,
  ID_Pais, Codigo_Estado, ID_Municipio, Inscricao_Estadual, EMail, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax) VALUES
  (1, 1, 'VANDRELUX ACOS', 'Vandrelux Aços Ltda', '11222333000181', 'J', 'Rua Velha', 10, 'Centro', '09000000', 55, 35, 2, '123456',
   'cobranca@vandrelux.example', '11', '40001000', '11', '40002000'),
  (10, 1, 'VANDRELUX', 'VANDRELUX CLIENTE LTDA', '12345678000195', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (12, 1, 'JOAO', 'JOAO DA SILVA', '12345678909', 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO PG_Terceiro_Cobranca (ID_Terceiro, Endereco_Cobranca, Numero_Cobranca, Bairro_Cobranca, CEP_Cobranca, ID_Municipio_Cobranca,
  Codigo_Estado_Cobranca, ID_Pais_Cobranca, DDD_Comercial_Cobranca, Telefone_Comercial_Cobranca, Nome_Contato_Cobranca,
  Telefone_Contato_Cobranca, DDD_Fax_Cobranca, Telefone_Fax_Cobranca) VALUES
  (1, 'Av. das Indústrias', 1500, 'Distrito', '09750000', 1, 35, 55, '11', '43210000', 'Ana', '43215678', '11', '43219999');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Terceiro_Empresa_Atual,
  ID_Empresa_Grupo) VALUES (1, 'Vandrelux Aços Ltda', 'VANDRELUX ACOS', '11222333000181', 'S', 1, 1);
INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital, Texto_Fixo_Nota_de_Debito) VALUES (1, 'N', 'Atenciosamente, Depto. Financeiro');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicata');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'CARTEIRA');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'CARTEIRA MATRIZ', 1);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao,
  Data_Vencimento, FI_Numero_Titulo, FI_Parcela_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, Abatimento_Valor,
  ID_Empresa_Conta, ID_Conta) VALUES
  (1, 1, 12, NULL, 1, 1, '2024-03-05', '2024-03-15', '101', '01', 100, 100, 12.34, 0, 0, 1, 1),
  (3, 1, 12, NULL, 1, 1, '2024-03-02', '2024-03-20', '103', '01', 30, 0, 0, 0, 0, 1, 1),
  (4, 1, 10, NULL, 1, 1, '2024-03-03', '2024-03-20', '104', '01', 20, 20, 0, 0, 0, 1, 1);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES (1, 1, 5, 2, '2024-03-20');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta) VALUES (1, 1, 5, 1, 1);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (1, 1, 3, 0, 0, 0, 0);
)");

// Runs the real report window against the test server filled by kNota. The desktop opener is
// replaced for the fixture's lifetime, so a test sees which file would have been opened and no
// program starts.
class NotaDeDebitoJanela : public RegistroTeste {
protected:
    NotaDeDebitoJanela() : RegistroTeste(kNota)
    {
        session.server.grant({QStringLiteral("Relatorio_de_Titulos_Contas_a_Receber")});
        // The lambda captures this, so it must not outlive the fixture; the opener it replaces is
        // kept for the destructor to put back. Returning true tells the window that the file
        // opened.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toLocalFile();
            return true;
        });
    }
    // Puts the earlier opener back before abertos goes away; a later call would otherwise write to
    // a destroyed list.
    ~NotaDeDebitoJanela() override { Definir_Abridor_Desktop(anterior); }

    // The receivables window over March's due dates, ordered by emission, with the listed
    // third parties.
    std::unique_ptr<TfrmFI_Relatorio_de_Titulos> abrir(const std::vector<std::pair<int, const char *>> &terceiros)
    {
        auto w = vx::WindowRegistry::instance().create<TfrmFI_Relatorio_de_Titulos>(QStringLiteral("TfrmFI_Relatorio_de_Titulos"),
                                                                                     &session.main());
        w->setProperty("Tipo_de_Relatorio", 2);
        showWindow(w.get());
        // March covers the due dates of the titles in kNota (15/03 and 20/03), so which titles
        // come back depends on the third party alone.
        w->edtVencimento_Inicial->setDate(QDate(2024, 3, 1));
        w->edtVencimento_Final->setDate(QDate(2024, 3, 31));
        // Emission order differs from the order of the IDs: title 3 was emitted on 02/03 and title
        // 1 on 05/03.
        w->rbOrdenar_Emissao->setChecked(true);
        for (const auto &terceiro : terceiros) {
            const auto id = terceiro.first;
            const auto cnpj = terceiro.second;
            // Stands in for the third-party search window and has to exist before the button is
            // clicked. It is created anew for each third party, since it lives for one turn of the
            // loop.
            JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
            Modals modals;
            // Plays the user's choice by setting the properties the report window reads when the
            // search closes. The name is a mere "X", so a declaration that names JOAO cannot have
            // taken the name from here; the CNPJ, however, is the one the note prints.
            modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [&](QWidget &j) {
                j.setProperty("ID_Terceiro_Selecionado", id);
                j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("X"));
                j.setProperty("CNPJ_CPF_Selecionado", QString::fromLatin1(cnpj));
            });
            click(w->btnProcura_Terceiro);
            // Fails if the search window was not opened by the click, which would leave the third
            // party unlisted and mislead the test that follows.
            modals.verify();
        }
        return w;
    }

    // Writes the logo under the name the window looks for in the system folder. A failed ASSERT
    // leaves this helper only; the calling test carries on, already marked as failed.
    void gravarLogo()
    {
        QFile f(session.systemFolder() + QStringLiteral("/Logo_horizontal.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(logoJpeg());
    }

    Abridor_Desktop anterior;
    // The local paths handed to the opener, in order. It stays empty as long as no note has been
    // opened.
    QStringList abertos;
};

} // namespace

// Goes through the refusals one at a time, with every other condition met, so each message can
// have one cause. The closed dataset shows that the first three stop before the select.
TEST_F(NotaDeDebitoJanela, OneListedThirdPartyAndTheLogoAreAskedBeforeAnySelect_NoTitlesIsSaid)
{
    // With the logo in place, the refusals that follow can come only from the number of third
    // parties listed.
    gravarLogo();
    auto w = abrir({});
    messages.expect(Information, QStringLiteral("Para Nota de Débito deve ser selecionado um Terceiro!"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active()) << "no select ran";
    // Two listed are refused like none: a note is addressed to exactly one. The new window is
    // created before the assignment destroys the old one, so both exist for a moment.
    w = abrir({{12, "12345678909"}, {10, "12345678000195"}});
    messages.expect(Information, QStringLiteral("Para Nota de Débito deve ser selecionado um Terceiro!"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    // Now the third party is right and the logo is gone, which isolates the logo's own refusal.
    QFile::remove(session.systemFolder() + QStringLiteral("/Logo_horizontal.jpg"));
    w = abrir({{12, "12345678909"}});
    messages.expect(Information,
                    QStringLiteral("Seu computador não possui o Logo Vandrelux que será inserido no Documento Word, Contate o depto. de T.I"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    gravarLogo();
    // No title in kNota falls due in May, so this time the choices pass, the select runs and the
    // empty result is what gets reported. The dates are changed on the same window, as a refusal
    // leaves it open.
    w->edtVencimento_Inicial->setDate(QDate(2024, 5, 1));
    w->edtVencimento_Final->setDate(QDate(2024, 5, 31));
    messages.expect(Information, QStringLiteral("Não há dados para Geração de Nota de Débito para os parâmetros informados!"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_TRUE(abertos.isEmpty());
}

// The whole path: click, select, document, file, opener. The note is then read from the path the
// opener received, so the file the user would see is the one checked.
TEST_F(NotaDeDebitoJanela, Success_WritesTheNoteInTheSystemFolderOpensItAndClosesTheWindow)
{
    gravarLogo();
    auto w = abrir({{12, "12345678909"}});
    messages.expect(Information, QStringLiteral("Arquivo (Word) de Nota de Débito Gerado com Sucesso!"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_FALSE(w->isVisible()) << "the report window closes";
    // ASSERT before abertos[0], which must not be read from an empty list.
    ASSERT_EQ(abertos.size(), 1);
    // The name holds the bare digits of the listed CPF; only its beginning is compared because
    // more follows the last underscore.
    EXPECT_TRUE(abertos[0].startsWith(session.systemFolder() + QStringLiteral("/Nota_de_Debito/Nota_de_Debito_12345678909_"))) << abertos[0].toStdString();
    const Nota_Lida n = ler(abertos[0]);
    ASSERT_GE(n.paragrafos.size(), 9u);
    // Record 1 has two addresses: Rua Velha in Diadema and the billing one. The note must take the
    // billing address, its city included.
    EXPECT_EQ(n.paragrafos[2].texto, QStringLiteral("Av. das Indústrias, 1500 - Distrito - São Bernardo do Campo - CEP: 09750-000")) << "the billing address";
    // 43215678 is the billing contact's telephone, chosen over the billing address's 43210000 and
    // the company's own 40001000.
    EXPECT_EQ(n.paragrafos[4].texto, QStringLiteral("Fone.: 55 11-4321-5678\t\t\tFax: 55 11-4321-9999"));
    EXPECT_TRUE(n.paragrafos[7].texto.contains(QStringLiteral("a empresa JOAO - CNPJ.: 123.456.789-09 liquidou")));
    // Title 101/01 brings 100,00 and 12,34 of interest; 103/01 has a balance of zero and adds
    // nothing, though it is listed.
    EXPECT_TRUE(n.paragrafos[7].texto.endsWith(QStringLiteral("no valor total de R$ 112,34")));
    EXPECT_EQ(n.paragrafos.back().texto, QStringLiteral("Atenciosamente, Depto. Financeiro"));
    ASSERT_EQ(n.linhas.size(), 4u);
    EXPECT_EQ(n.linhas[1][0].texto, QStringLiteral("103/01")) << "by emission";
    // Movement 1 has type 5, one of the types the select accepts, but its Titulo_Valor_Pago of 0
    // fails the "greater than 0" test, so the latest date is null.
    EXPECT_EQ(n.linhas[1][3].texto, QString()) << "paid with principal 0: no payment date";
    EXPECT_EQ(n.linhas[2][0].texto, QStringLiteral("101/01"));
}

TEST_F(NotaDeDebitoJanela, WithTheBranchesTicked_TheDeclarationNamesTheFirstRowsBranch_WithTheListedCNPJ)
{
    // VANDRELUX's branch (11, same CNPJ root) with a title emitted first; JOAO's CPF moved off
    // that root, which its first eight digits share.
    session.server.exec(QStringLiteral(
        "UPDATE PG_Terceiro SET CNPJ_CPF = '98765432100' WHERE ID_Terceiro = 12;"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa) VALUES"
        " (11, 1, 'VANDRELUX FILIAL', 'VANDRELUX CLIENTE FILIAL LTDA', '12345678000276', 'J');"
        "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao,"
        " Data_Vencimento, FI_Numero_Titulo, FI_Parcela_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, Abatimento_Valor,"
        " ID_Empresa_Conta, ID_Conta) VALUES (5, 1, 11, NULL, 1, 1, '2024-03-01', '2024-03-18', '105', '01', 50, 50, 0, 0, 0, 1, 1);"));
    gravarLogo();
    // declara and total are pieces of the declaration; titulos are the numbers expected in the
    // table, in emission order.
    struct Caso {
        bool filiais;
        const char *declara;
        const char *total;
        std::vector<const char *> titulos;
    };
    // With the branches, 105/01 (50,00, emitted 01/03) comes before 104/01 (20,00, emitted 03/03):
    // the total is 70,00 and the first row names the branch, yet the CNPJ remains the listed
    // 0001-95, not the branch's 0002-76. Without them only 104/01 is left.
    const Caso casos[] = {
        {true, "a empresa VANDRELUX FILIAL - CNPJ.: 12.345.678/0001-95 liquidou", "R$ 70,00", {"105/01", "104/01"}},
        {false, "a empresa VANDRELUX - CNPJ.: 12.345.678/0001-95 liquidou", "R$ 20,00", {"104/01"}},
    };
    for (const Caso &c : casos) {
        // Emptied for each case, so a size of 1 below means this case opened one file.
        abertos.clear();
        // A new window per case, because a successful note closes it.
        auto w = abrir({{10, "12345678000195"}});
        w->cbRetornar_Filiais_Terceiro->setChecked(c.filiais);
        messages.expect(Information, QStringLiteral("Arquivo (Word) de Nota de Débito Gerado com Sucesso!"));
        click(w->btnGerar_Nota_de_Debito);
        messages.verify();
        ASSERT_EQ(abertos.size(), 1);
        const Nota_Lida n = ler(abertos[0]);
        ASSERT_GE(n.paragrafos.size(), 8u);
        EXPECT_TRUE(n.paragrafos[7].texto.contains(QString::fromUtf8(c.declara))) << n.paragrafos[7].texto.toStdString();
        EXPECT_TRUE(n.paragrafos[7].texto.endsWith(QString::fromUtf8(c.total))) << n.paragrafos[7].texto.toStdString();
        QStringList titulos;
        // Leaves out the header (row 0) and the totals (last row). Written as i + 1 < size()
        // because size() - 1 would wrap round to a huge number if no row had been read.
        for (std::size_t i = 1; i + 1 < n.linhas.size(); ++i)
            titulos << n.linhas[i][0].texto;
        QStringList esperados;
        for (const char *t : c.titulos)
            esperados << QString::fromLatin1(t);
        EXPECT_EQ(titulos, esperados) << "branches " << c.filiais;
    }
}

// Makes the saving fail after the select has found titles, and checks that the user can try again
// without choosing everything anew.
TEST_F(NotaDeDebitoJanela, AnUnwritableFolderIsReported_AndTheWindowStaysOpen)
{
    gravarLogo();
    // A file where the notes' folder would be.
    QFile bloqueio(session.systemFolder() + QStringLiteral("/Nota_de_Debito"));
    // Opening for writing creates an empty file. While it holds the name, a folder of that name
    // can't be created, whatever the user's permissions.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    auto w = abrir({{12, "12345678909"}});
    messages.expect(Information, QStringLiteral("Não foi possivel gerar o arquivo (Word) de Nota de Débito!"));
    click(w->btnGerar_Nota_de_Debito);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(abertos.isEmpty());
    // The third party is still in the list, so a second click would need no new search.
    EXPECT_EQ(w->RxMDPG_Terceiro_Selecionado.recordCount(), 1) << "the choices stay";
}
