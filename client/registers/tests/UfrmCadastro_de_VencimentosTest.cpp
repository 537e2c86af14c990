// The instalment schedule editor: the proposed lines, the schedule document and the checks
// made when it closes.

#include "client/registers/UfrmCadastro_de_Vencimentos.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace vx::test;

namespace {

// Four payment terms, one per situation. Term 3 adds up to 100 % (33,33 + 33,33 + 33,34), term 7
// stops at 99,99 %, term 5 has its dates fixed beforehand and so carries zero days, and term 6 has
// no instalments. The amounts and dates expected further down are worked out from these rows, so
// changing a percentage or a number of days changes them too.
const QString kVencimentosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES (1, 'Matriz', 'S');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel, Data_Pre_Fixada)
VALUES (3, 1, '30/60/90 DIAS', 'S', 'N'), (5, 1, 'COMBINADAS', 'S', 'S'), (6, 1, 'SEM PARCELAS', 'S', 'N'),
       (7, 1, 'TRÊS IGUAIS', 'S', 'N');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
  Percentual_Pagamento) VALUES
  (3, 1, 1, 30, 33.33), (3, 2, 1, 60, 33.33), (3, 3, 1, 90, 33.34), (5, 1, 1, 0, 50.00), (5, 2, 1, 0, 50.00),
  (7, 1, 1, 30, 33.33), (7, 2, 1, 60, 33.33), (7, 3, 1, 90, 33.33);
)");

const QString kDatasEmBranco = QStringLiteral("Existem datas em branco !!! \rSe a tela for encerrada as alterações não serão "
                                              "consideradas\rTem certeza que você deseja abortar a Finalização ???");
const QString kAntesDaEmissao = QStringLiteral("Não é permitido nenhum Vencimento com a Data Inferior da Emissão da N.F! ");
const QString kAntesDeHoje = QStringLiteral("Você não tem permissão para receber Títulos Com Vencimento Inferior a Data Atual!");

// The tests that use abrir share its inputs. The table of closing checks builds its own window,
// because the permission and the amount vary there.
class Vencimentos : public RegistroTeste {
protected:
    Vencimentos() : RegistroTeste(kVencimentosFixture) {}

    // Set up as the finalising windows do: amounts editable, no date before the issue date.
    std::unique_ptr<TfrmCadastro_de_Vencimentos> abrir(int condicao, const QString &valor)
    {
        auto w = std::make_unique<TfrmCadastro_de_Vencimentos>(&session.main());
        // The time of day is there on purpose. An instalment due on 10/01/2016 must still be
        // accepted, which fails if midnight of that day is compared with 15:30.
        w->Data_Emissao = QDateTime(QDate(2016, 1, 10), QTime(15, 30));
        w->Valor = vx::Decimal::fromString(valor);
        w->ID_Condicao_Pagamento = condicao;
        w->Permite_Alteracao_de_Valor = true;
        w->Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao = false;
        // The inputs have to be in place before Execute, which works out the proposed lines from
        // them; a window that never got this far shows just the title row.
        w->Execute();
        showWindow(w.get());
        return w;
    }

    // Row 0 is the title, so instalment n is in row n and the title appears in the expected list
    // as well.
    static QStringList linhas(const vx::StringGrid &g)
    {
        QStringList out;
        for (int r = 0; r < g.rowCount(); ++r)
            out << g.rowTexts(r).join('|');
        return out;
    }

    // Today is held five days before the issue date, which lets the two date rules be told apart:
    // 09/01 is before the issue but not before today, while 04/01 is before both.
    FixedClock clock{QDateTime(QDate(2016, 1, 5), QTime(9, 0))};
};

// Types into a cell as a user does: the first key opens the editor.
void digitar(vx::StringGrid *g, int row, int column, const QString &text)
{
    g->setFocus();
    g->setCurrentCell(row, column);
    // The typed text replaces what the cell held. For "1234.56" the grid receives "1" and the
    // editor the remaining "234.56". The text must not be empty, since its first character is read
    // here.
    QTest::keyClick(g, text.at(0).toLatin1());
    // When the grid discards the first key no editor takes the focus, so the remaining keys and
    // Return are not sent and the cell keeps its value.
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()); editor && editor != static_cast<QWidget *>(g)) {
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QApplication::processEvents();
}

// The days run from the issue date: 10/01 plus 30, 60 and 90 days gives 09/02, 10/03 (2016 has a
// 29 February) and 09/04. The amounts add up to 1.000,00, so the total check lets the window
// close.
TEST_F(Vencimentos, Trinta60e90Dias_LinhasEDocumento)
{
    auto w = abrir(3, "1000");
    EXPECT_EQ(linhas(*w->grdVenctos), QStringList({" Itens|Dt. Vencto|Valor", "  01|09/02/2016|333,30", "  02|10/03/2016|333,30",
                                                   "  03|09/04/2016|333,40"}));
    click(w.get(), "btnOk");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Vencimentos_OK);
    // With -1 the document is written without indentation or line breaks, so it can be compared as
    // one string.
    EXPECT_EQ(w->XML_Venctos.toString(-1),
              "<retornar_vencimentos_valores>"
              "<vencimento_valor><data_vencimento>09/02/2016</data_vencimento><valor>333,30</valor></vencimento_valor>"
              "<vencimento_valor><data_vencimento>10/03/2016</data_vencimento><valor>333,30</valor></vencimento_valor>"
              "<vencimento_valor><data_vencimento>09/04/2016</data_vencimento><valor>333,40</valor></vencimento_valor>"
              "</retornar_vencimentos_valores>");
}

// The rounded amounts still add up to 4.567,89, so OK closes without a message. The grid shows the
// thousands point and the document leaves it out.
TEST_F(Vencimentos, ValoresComMilhar_NaGradeComPonto_NoDocumentoSem)
{
    auto w = abrir(3, "4567.89");
    // 33,33 % of 4.567,89 is 1.522,4777..., rounded half up; the last takes 33,34 %.
    EXPECT_EQ(w->grdVenctos->columnTexts(2), QStringList({"Valor", "1.522,48", "1.522,48", "1.522,93"}));
    click(w.get(), "btnOk");
    EXPECT_FALSE(w->isVisible());
    QStringList valores;
    // The amount is reached by position, as the element after the date, so this relies on the
    // order of the two inside vencimento_valor.
    for (QDomElement e = w->XML_Venctos.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        valores << e.firstChildElement().nextSiblingElement().text();
    EXPECT_EQ(valores, QStringList({"1522,48", "1522,48", "1522,93"}));
}

// One attempt to close with OK. The messages are listed in the order they appear, and ok is the
// value of Vencimentos_OK right after the click. It can be true while the window stays open, so
// fecha has to be read along with it.
struct Fechamento {
    const char *nome;
    int condicao;
    const char *valor;
    int linha;          // a line whose due date is replaced (0: none)
    const char *data;   // as the mask stores it
    bool comportamento68;
    bool dataAntesDaEmissaoPermitida;
    std::vector<std::pair<vx::MessageKind, QString>> mensagens;
    Answer resposta;    // of the blank-date question
    bool fecha;
    bool ok;
};

// The date limits are strict: a due date equal to the issue date or to today passes. Both date
// rules are applied even when the first one has already objected, so 04/01 brings two messages.
// For term 7 the total is 3 x 33,33 = 99,99 against 100,00.
TEST_F(Vencimentos, FecharComOk_Verificacoes)
{
    const QString erroConversao = QStringLiteral("'' não é uma data válida");
    const Fechamento casos[] = {
        {"data em branco, Sim", 3, "1000", 2, "  /  /    ", false, false, {{Confirmation, kDatasEmBranco}}, Answer::Yes, true, false},
        {"data em branco, Não", 3, "1000", 2, "  /  /    ", false, false, {{Confirmation, kDatasEmBranco}}, Answer::No, false, true},
        {"antes da emissão", 3, "1000", 1, "09/01/2016", false, false, {{Information, kAntesDaEmissao}}, Answer::Ok, false, true},
        {"antes da emissão permitida", 3, "1000", 1, "09/01/2016", false, true, {}, Answer::Ok, true, true},
        {"igual à emissão", 3, "1000", 1, "10/01/2016", false, false, {}, Answer::Ok, true, true},
        {"antes de hoje sem 68", 3, "1000", 1, "04/01/2016", false, true, {{Information, kAntesDeHoje}}, Answer::Ok, false, true},
        {"antes da emissão e de hoje", 3, "1000", 1, "04/01/2016", false, false,
         {{Information, kAntesDaEmissao}, {Information, kAntesDeHoje}}, Answer::Ok, false, true},
        {"antes de hoje com 68", 3, "1000", 1, "04/01/2016", true, true, {}, Answer::Ok, true, true},
        {"igual a hoje", 3, "1000", 1, "05/01/2016", false, true, {}, Answer::Ok, true, true},
        {"33,33% três vezes de 100,00", 7, "100", 0, "", false, false,
         {{Information, "Total dos vencimentos (99,99) em desacordo com o valor total da Nota Fiscal (100,00)"}}, Answer::Ok, false, true},
        {"datas pré-fixadas não digitadas", 5, "1000", 0, "", false, false, {{Error, erroConversao}}, Answer::Ok, false, true},
        {"condição sem parcelas", 6, "250", 0, "", false, false,
         {{Information, "Total dos vencimentos (,00) em desacordo com o valor total da Nota Fiscal (250,00)"}}, Answer::Ok, false, true},
    };
    for (const Fechamento &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A session per case keeps behaviour 68, granted to one of them, from reaching the cases
        // after it. The grant is made before the window is created.
        ClientSession s(kVencimentosFixture);
        if (caso.comportamento68)
            s.server.grant({}, {68});
        TfrmCadastro_de_Vencimentos w(&s.main());
        w.Data_Emissao = QDateTime(QDate(2016, 1, 10), QTime(15, 30));
        w.Valor = vx::Decimal::fromString(QString::fromLatin1(caso.valor));
        w.ID_Condicao_Pagamento = caso.condicao;
        w.Permite_Alteracao_de_Valor = true;
        w.Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao = caso.dataAntesDaEmissaoPermitida;
        w.Execute();
        showWindow(&w);
        // The date is put straight into the cell, without going through the editor, so it can hold
        // the blank mask.
        if (caso.linha)
            w.grdVenctos->setCell(caso.linha, 1, QString::fromUtf8(caso.data));
        // The answers are queued before the click, because the messages come up while the click is
        // being handled.
        Messages m;
        for (const auto &[tipo, texto] : caso.mensagens)
            m.expect(tipo, texto, tipo == Confirmation ? caso.resposta : Answer::Ok);
        click(&w, "btnOk");
        m.verify();
        EXPECT_EQ(w.isVisible(), !caso.fecha);
        EXPECT_EQ(w.Vencimentos_OK, caso.ok);
        if (caso.fecha && caso.ok) {
            EXPECT_FALSE(w.XML_Venctos.isNull());
        }
        // The blank-date question and the conversion error leave no document behind. Refusals by
        // an Information message are left out of this check, since the document may already be
        // filled by then, as it is when the total differs.
        if (!caso.mensagens.empty() && caso.mensagens.back().first != Information) {
            EXPECT_TRUE(w.XML_Venctos.isNull()) << "no schedule";
        }
        // After a refused close Vencimentos_OK is still true, and it is Cancel that turns it to
        // false.
        if (!caso.fecha) {
            click(&w, "btnCancelar");
            EXPECT_FALSE(w.isVisible()) << "cancel still closes";
            EXPECT_FALSE(w.Vencimentos_OK);
        }
    }
}

// The point is taken as a thousands separator, so 1234.56 counts as 123.456,00. With the other two
// lines, 333,30 and 333,40, the total is 124.122,70. The cell itself keeps the text as typed.
TEST_F(Vencimentos, ValorDigitadoComPonto_LidoComoMilhar)
{
    auto w = abrir(3, "1000");
    digitar(w->grdVenctos, 1, 2, "1234.56");
    EXPECT_EQ(w->grdVenctos->cell(1, 2), "1234.56");
    messages.expect(Information, "Total dos vencimentos (124.122,70) em desacordo com o valor total da Nota Fiscal (1.000,00)");
    click(w.get(), "btnOk");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->XML_Venctos.documentElement().firstChildElement("vencimento_valor").firstChildElement("valor").text(), "123456");

    // Corrected to the total, the schedule goes.
    digitar(w->grdVenctos, 1, 2, "333,30");
    click(w.get(), "btnOk");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Vencimentos_OK);
}

// Permite_Alteracao_de_Valor is left unset here. The lines add up to 100,00 and would have passed
// the total check anyway, so it is the null document that shows the checks were skipped.
TEST_F(Vencimentos, SemAlteracaoDeValor_TeclasDescartadasEFechaSemVerificar)
{
    auto w = std::make_unique<TfrmCadastro_de_Vencimentos>(&session.main());
    w->Data_Emissao = QDateTime(QDate(2016, 1, 10), QTime());
    w->Valor = 100;
    w->ID_Condicao_Pagamento = 3;
    w->Execute();
    showWindow(w.get());
    digitar(w->grdVenctos, 1, 2, "9");
    EXPECT_EQ(w->grdVenctos->cell(1, 2), "33,33") << "keys in the amount column are discarded";
    click(w.get(), "btnOk");
    EXPECT_FALSE(w->isVisible()) << "closes without the checks";
    EXPECT_TRUE(w->Vencimentos_OK);
    EXPECT_TRUE(w->XML_Venctos.isNull());
}

TEST_F(Vencimentos, CriadaSemEntradas_SoOTitulo_PeloRegistroComPropriedades)
{
    TfrmCadastro_de_Vencimentos vazia(&session.main());
    EXPECT_EQ(vazia.grdVenctos->rowCount(), 1);

    // The handler is registered before the window is opened, because it has to click OK while open
    // is still running.
    Modals modals;
    modals.expect<TfrmCadastro_de_Vencimentos>("TfrmCadastro_de_Vencimentos", [](TfrmCadastro_de_Vencimentos &w) {
        EXPECT_EQ(w.grdVenctos->rowCount(), 4);
        EXPECT_EQ(w.grdVenctos->cell(3, 1), "09/04/2016");
        click(&w, "btnOk");
    });
    bool ok = false;
    QString xml;
    vx::WindowRegistry::instance().open(
        "TfrmCadastro_de_Vencimentos", &session.main(),
        [](QWidget &w) {
            // Properties are found by name at run time. A misspelt name would still compile, and
            // Qt would just store it as a dynamic property, leaving the real input unset.
            w.setProperty("Data_Emissao", QDateTime(QDate(2016, 1, 10), QTime()));
            w.setProperty("Valor", 1000.0);
            w.setProperty("ID_Condicao_Pagamento", 3);
            w.setProperty("Permite_Alteracao_de_Valor", true);
            w.setProperty("Permitir_Vencimento_Com_Data_Inferior_A_Data_Emissao", false);
        },
        [&](QWidget &w) {
            // Read after the window has closed. The schedule comes out as text here, where the
            // other tests read the document object.
            ok = w.property("Vencimentos_OK").toBool();
            xml = w.property("XML_Venctos").toString();
        });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(xml.startsWith("<retornar_vencimentos_valores><vencimento_valor><data_vencimento>09/02/2016</data_vencimento>"
                               "<valor>333,30</valor></vencimento_valor>"))
        << xml.toStdString();
}

} // namespace
