// The command builders, the senders and the generic selects against the in-process server.

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Generica.h"
#include "client/shell/XML_Comandos.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Row 1 is complete, row 2 has an empty description and a NULL weight, and row 3 carries markup
// characters. Tests use id 9 as a row that does not exist and insert id 7 themselves, so keep both
// free here.
const char *kSelectGenericoFixture = R"(
CREATE TABLE IF NOT EXISTS TST_Embalagem (
  ID_Embalagem INTEGER PRIMARY KEY,
  Descricao VARCHAR(40),
  Peso NUMERIC(15,3)
);
INSERT INTO TST_Embalagem VALUES (1, 'Palete', 12.5), (2, '', NULL), (3, 'Caixa <grande> & forte', 3);
)";

} // namespace

TEST(ComandoXML, BuildersTrimLowerCaseAndEscape)
{
    QDomDocument d;
    // Starts null and is filled by the builder, which hands back the element it created; the tag
    // name checked below is read through it.
    QDomElement no;
    Criar_Raiz_XML(d, "Cmd");
    // Both arguments have blanks at their ends, and the value has inner ones too: "  a<b & c "
    // must arrive as "a<b & c", trimmed outside, untouched inside, and escaped only when written
    // as text.
    Adicionar_Elemento_XML(d, no, " Id_Empresa ", "  a<b & c ", true);
    EXPECT_EQ(Texto_Comando_XML(d), QStringLiteral("<cmd><id_empresa>a&lt;b &amp; c</id_empresa></cmd>"));
    EXPECT_EQ(no.tagName(), QStringLiteral("id_empresa"));

    // The root of the second document becomes the last child of the first one's root, with its
    // subtree. Its empty value also shows that an element without text is written as <valor/>.
    QDomDocument outro;
    Criar_Raiz_XML(outro, "item");
    Adicionar_Elemento_XML(outro, "valor", "");
    Anexar_Documento_XML(d, outro);
    EXPECT_EQ(Texto_Comando_XML(d), QStringLiteral("<cmd><id_empresa>a&lt;b &amp; c</id_empresa><item><valor/></item></cmd>"));

    // With false as the last argument the root keeps its capitals, but its outer blanks still go:
    // " Raiz " becomes "Raiz".
    QDomDocument comAtributos;
    Criar_Raiz_XML(comAtributos, " Raiz ", "versao=\"1\"", false);
    EXPECT_EQ(Texto_Comando_XML(comAtributos), QStringLiteral("<Raiz versao=\"1\"/>"));
}

TEST(ComandoXML, SendersCarryTheTextUnchangedAndAnEmptyReplyStaysEmpty)
{
    ClientSession session;
    // Replies are keyed by route and by the command's root tag, so "nada" has to match the root
    // element of the text sent below.
    session.server.reply("SCE", "nada", QString());
    // The blanks before the root and inside <x> are there to reveal any trimming or reformatting
    // on the way to the server.
    const QString comando = QStringLiteral("  <nada><x> a </x></nada>");
    EXPECT_EQ(Enviar_Comando_SCE(comando), QString());
    EXPECT_EQ(session.server.commands().back().input, comando);
    EXPECT_EQ(session.server.commands().back().method, QStringLiteral("Executar_SCE_COM"));
    QString grande(100 * 1024, QLatin1Char('x'));
    session.server.reply("SVD", "grande", QStringLiteral("<r>%1</r>").arg(grande));
    // The 7 is the wrapper, 3 characters for <r> and 4 for </r>, so 102400 + 7 = 102407 characters
    // must come back, with nothing cut from a long reply.
    EXPECT_EQ(Enviar_Comando_SVD(QStringLiteral("<grande/>")).size(), grande.size() + 7);
}

TEST(SelectGenerico, RowValueAndRawFormsOfThreeRows)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    const QString sql = QStringLiteral("Select ID_Embalagem as Codigo, Descricao From TST_Embalagem Order By ID_Embalagem");
    // The select yields three rows, but the row form returns the first one only, its values in
    // column order.
    EXPECT_EQ(Select_Generico_Linha_Geral(sql), QStringList({"1", "Palete"}));
    // The reply stays in the shared reply document for the caller to read further.
    EXPECT_EQ(frmMain->Resultado_XML.documentElement().elementsByTagName("item").size(), 3);
    // The value comes back as text with a decimal comma: the stored 12.5 reads "12,5".
    EXPECT_EQ(Select_Generico_Valor_SCE(QStringLiteral("Select Peso From TST_Embalagem Where ID_Embalagem = 1")), QStringLiteral("12,5"));
    EXPECT_EQ(Select_Generico_XML_SVD(sql).count(QStringLiteral("<item>")), 3);
}

TEST(SelectGenerico, NullOrEmptyValuesAndNoRowsGiveEmpty)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    // A NULL, an empty text and a missing row all compare equal to QString(), so a caller of the
    // value form cannot tell the three apart.
    EXPECT_EQ(Select_Generico_Valor_Geral("Select Peso From TST_Embalagem Where ID_Embalagem = 2"), QString());
    EXPECT_EQ(Select_Generico_Valor_Geral("Select Descricao From TST_Embalagem Where ID_Embalagem = 2"), QString());
    EXPECT_EQ(Select_Generico_Valor_Geral("Select Descricao From TST_Embalagem Where ID_Embalagem = 9"), QString());
    EXPECT_TRUE(Select_Generico_Linha_SFI("Select * From TST_Embalagem Where ID_Embalagem = 9").isEmpty());
    // With no rows the raw form gives an empty text, not an empty root element, so callers can
    // test it with isEmpty().
    EXPECT_EQ(Select_Generico_XML_Geral("Select * From TST_Embalagem Where ID_Embalagem = 9"), QString());
}

TEST(SelectGenerico, UnknownRoutingNameSendsNothing)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    // The routing name is tried in all lower case and, further down, in all capitals; neither
    // spelling is accepted.
    EXPECT_TRUE(Select_Generico_Linha("Select 1", "select_generico", "geral_com").isEmpty());
    EXPECT_EQ(Select_Generico_Valor("Select 1", "select_generico", "geral_com"), QString());
    EXPECT_EQ(Select_Generico_XML("Select 1", "select_generico", "GERAL_COM"), QString());
    // An empty result alone would prove little, since a select without rows gives one too; the
    // empty command list shows that the call stopped before the server.
    EXPECT_TRUE(session.server.commands().empty());
}

// The text of the error the call raises; a call that raises nothing fails the test.
template <typename F>
QString textoDoErro(F chamada)
{
    // Only std::exception is caught; anything else goes on to the test framework. The text is read
    // as UTF-8 so that accented messages compare correctly.
    try {
        chamada();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    // ADD_FAILURE records the failure and carries on, which FAIL() could not do in a function that
    // returns a value.
    ADD_FAILURE() << "no error raised";
    return QString();
}

TEST(SelectGenerico, ReplyWithoutItemRaisesWithTheServersText)
{
    ClientSession session;
    session.server.reply("Geral", "select_generico", "<select_generico><mensagem_rejeicao>Recusado</mensagem_rejeicao></select_generico>");
    // The message from the reply must be the whole error text, with no prefix added.
    EXPECT_EQ(textoDoErro([] { Select_Generico_Linha_Geral("Select 1"); }), QStringLiteral("Recusado"));
    EXPECT_THROW(Select_Generico_Valor_Geral("Select 1"), std::exception);
    // The reply document is still loaded after the error, so a caller that catches it can read the
    // rejection there.
    EXPECT_FALSE(frmMain->Resultado_XML.documentElement().firstChildElement("mensagem_rejeicao").isNull());
}

TEST(SelectGenerico, UnreadableReplyRaisesSayingTheReplyWasUnreadable)
{
    ClientSession session;
    // The item is complete but the root is never closed, so the text is not well-formed XML and
    // its value must not be used.
    session.server.reply("Geral", "select_generico", "<select_generico><item><x>1</x></item>");
    const QString text = textoDoErro([] { Select_Generico_Valor_Geral("Select 1"); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("O servidor devolveu uma resposta ilegível para o comando \"select_generico\"")))
        << text.toStdString();
    // A broken reply must not be reported as a select without rows, which would send the user
    // looking in the wrong place.
    EXPECT_FALSE(text.contains(QStringLiteral("não retornou linhas"))) << text.toStdString();
}

TEST(SelectGenerico, TextHoldingControlCharactersComesBackReadable)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    // Inserting straight into the database with parameters keeps the control characters out of any
    // XML command, so only the reply has to deal with them.
    session.server.core().database().execute(QStringLiteral("INSERT INTO TST_Embalagem (ID_Embalagem, Descricao) VALUES (?, ?)"),
                                             {vx::Value(7), vx::Value(QStringLiteral("Fita\u000Bcom\u0001controle"))});
    // The characters XML 1.0 cannot carry are dropped; the rest of the text arrives.
    EXPECT_EQ(Select_Generico_Valor_Geral("Select Descricao From TST_Embalagem Where ID_Embalagem = 7"),
              QStringLiteral("Fitacomcontrole"));
}

TEST(SelectGenerico, MarkupInTheSqlTravelsEscapedInAllThreeForms)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    // The sentence holds both < and &, and of the three rows only row 3 satisfies it.
    const QString sql = QStringLiteral("Select Descricao From TST_Embalagem Where ID_Embalagem < 4 and Descricao like '%& forte'");
    EXPECT_EQ(Select_Generico_Valor_SCQ(sql), QStringLiteral("Caixa <grande> & forte"));
    // The result is ignored; the call is made for the command it leaves in the server's list.
    Select_Generico_Linha_SCQ(sql);
    EXPECT_FALSE(Select_Generico_XML_SCQ(sql).isEmpty());
    const QString escaped = QStringLiteral("<sentenca_sql>Select Descricao From TST_Embalagem Where ID_Embalagem &lt; 4 and "
                                           "Descricao like '%&amp; forte'</sentenca_sql>");
    // One command per form. Without this count the loop below would pass on an empty list.
    ASSERT_EQ(session.server.commands().size(), 3u);
    for (const RecordedCommand &c : session.server.commands())
        EXPECT_TRUE(c.input.contains(escaped)) << c.input.toStdString();
}

TEST(ProcuraGenerica, EmptyReplyOpensNoWindow)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    // Filled beforehand so that the checks show the call clearing both texts, not merely leaving
    // them alone.
    QString codigo = "x", descricao = "y";
    Abrir_Procura_Generica_Geral("Select ID_Embalagem as Codigo, Descricao From TST_Embalagem Where 1 = 0", "T", codigo, descricao);
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descricao.isEmpty());
}

TEST(ProcuraGenerica, DoubleClickOnTheThirdLineReturnsTheThirdItem)
{
    ClientSession session(QString::fromUtf8(kSelectGenericoFixture));
    Modals modals;
    // The handler is registered before the search opens, because the call below returns only after
    // the window has closed.
    modals.expect<TfrmProcura_Generica>("frmProcura_Generica", [](TfrmProcura_Generica &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procura de Embalagens"));
        ASSERT_EQ(w.TreeCond_Pagto->topLevelItemCount(), 3);
        // Rows count from zero, so index 2 is the third line, the item with code 3.
        doubleClick(w.TreeCond_Pagto, w.TreeCond_Pagto->model()->index(2, 0));
    });
    QString codigo, descricao;
    Abrir_Procura_Generica_SVD("Select ID_Embalagem as Codigo, Descricao From TST_Embalagem Order By ID_Embalagem",
                               "Procura de Embalagens", codigo, descricao);
    EXPECT_EQ(codigo, QStringLiteral("3"));
    EXPECT_EQ(descricao, QStringLiteral("Caixa <grande> & forte"));
}

TEST(ProcuraGenerica, DoubleClickWithNothingSelectedAsksForAnItemAndStays)
{
    Messages messages;
    messages.expect(Information, "Favor selecionar um item!");
    Modals modals;
    modals.expect<TfrmProcura_Generica>("frmProcura_Generica", [](TfrmProcura_Generica &w) {
        // The call below passes an empty title, and the window falls back to this one.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procura Genérica"));
        // An invalid index stands for a double click that hits no line.
        doubleClick(w.TreeCond_Pagto, QModelIndex());
        EXPECT_TRUE(w.isVisible());
        // The window is still open after the message, so the handler has to close it for the call
        // to return.
        reject(w);
    });
    QString codigo = "x", descricao = "y";
    // This form takes the reply text itself, so no session is needed. Cancelling clears both texts
    // although the list had an item.
    Abrir_Procura_Generica("<r><item><codigo>1</codigo><descricao>Um</descricao></item></r>", QString(), codigo, descricao);
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descricao.isEmpty());
}
