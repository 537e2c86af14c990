// The raw-material label of a process: the process chosen in the picker, the checks in order
// (behaviour 139, the process, the balance before any question) and the label request of the
// parent lot's position with the typed balance; a process not found prints nothing.

#include "client/production/UfrmPR_Impressao_Etiqueta_Materia_Prima_Processo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Process 2 of order 123 of company 1 on parent lot A45 in warehouse 2 of third party 3002;
// order 130 belongs to company 2.
const QString kEtiquetaMPFixture = QStringLiteral(R"(
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  ID_Almoxarifado_Pai, ID_Terceiro_Pai) VALUES (123, 2, 1, 'A', 45, 2, 3002), (130, 1, 2, 'B', 9, 1, 3004);
)");

// Base of the label tests: one process of the current company and one of another, with the label
// request answered by the test server.
class EtiquetaMP : public RegistroTeste {
protected:
    // The extra SQL is added after the common data, so a derived class can give the user more
    // without repeating it. The reply to the label request holds no rejection.
    explicit EtiquetaMP(const QString &extra = {}) : RegistroTeste(kEtiquetaMPFixture + extra)
    {
        session.server.grant({"PR_Imprimir_Etiqueta_Materia_Prima_Processo"});
        session.server.reply("SPR", "gerar_etiquetas", "<gerar_etiquetas/>");
    }

    void escolherProcesso(TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo &w, int ordem, int processo)
    {
        JanelaSubstituta procura(QStringLiteral("TfrmProcura_PR_Processos_OP"));
        modals.expect(QStringLiteral("TfrmProcura_PR_Processos_OP"), [&](QWidget &p) {
            EXPECT_FALSE(p.property("Listar_Processos_sem_Data_de_Finalizacao").toBool());
            // An unset property also reads as false, so this line is what shows that the window
            // did set it: finished processes are to be listed too.
            EXPECT_TRUE(p.property("Listar_Processos_sem_Data_de_Finalizacao").isValid());
            p.setProperty("ID_Ordem_Producao", ordem);
            p.setProperty("ID_Ordem_Producao_Processo", processo);
            accept(p);
        });
        click(&w, "btnProcura_Processo");
        modals.verify();
    }

    // The label requests sent; empty means that nothing was printed.
    QStringList etiquetas() const { return comandosEnviados(session.server, QStringLiteral("gerar_etiquetas")); }

    Modals modals;
};

// The same data for a user who has behaviour 139.
class EtiquetaMPCom139 : public EtiquetaMP {
protected:
    EtiquetaMPCom139() : EtiquetaMP(Comportamentos_Usuario({139})) {}
};

} // namespace

TEST_F(EtiquetaMP, ProcessoEscolhido_SaldoDigitado_ImprimeOLotePai)
{
    auto w = abrir<TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo>();
    EXPECT_EQ(w->windowTitle(), "Impressão de Etiqueta de Matéria-Prima do processo");
    // The process is asked for first, although the balance is missing too.
    messages.expect(Information, "Obrigatório informar Ordem de Produção e Processo");
    click(w.get(), "btnImprimir");
    messages.verify();

    escolherProcesso(*w, 123, 2);
    EXPECT_EQ(w->edtID_Ordem_Producao->text(), "123");
    // The process number is shown with two digits, so 2 becomes 02.
    EXPECT_EQ(w->edtID_Ordem_Producao_Processo->text(), "02");

    // The process is now chosen but the balance is not yet typed; the refusal comes without a
    // question.
    messages.expect(Information, "Quantidade inválida. Verifique");
    click(w.get(), "btnImprimir");
    messages.verify();

    w->rxcedtSaldo_Materia_Prima->setValue(vx::Decimal::fromString(u"2.5"));
    // Two questions in this order, and both need a yes before the request goes out.
    messages.expect(Confirmation, "Confirma a Impressão da Etiqueta?", Answer::Yes)
        .expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::Yes);
    click(w.get(), "btnImprimir");
    messages.verify();
    // Lot, warehouse and third party come from the process row, not from the screen. The balance
    // is the typed one, sent with a comma: 2.5 becomes 2,5.
    EXPECT_EQ(etiquetas(), QStringList({"<gerar_etiquetas><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>45</id_lote>"
                                        "<id_almoxarifado>2</id_almoxarifado><id_terceiro>3002</id_terceiro><saldo_lote>2,5</saldo_lote>"
                                        "</gerar_etiquetas>"}));
}

TEST_F(EtiquetaMP, ProcessoDeOutraEmpresa_NadaImpresso_SemMensagem)
{
    auto w = abrir<TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo>();
    // Order 130 exists, but under company 2, so the search within company 1 does not find it.
    escolherProcesso(*w, 130, 1);
    w->rxcedtSaldo_Materia_Prima->setValue(vx::Decimal::fromString(u"1"));
    // Only the first question is expected: the process is looked up between the two, and without
    // it the second is not asked.
    messages.expect(Confirmation, "Confirma a Impressão da Etiqueta?", Answer::Yes);
    click(w.get(), "btnImprimir");
    messages.verify();
    EXPECT_TRUE(etiquetas().isEmpty());
}

TEST_F(EtiquetaMPCom139, Comportamento139_Recusado)
{
    auto w = abrir<TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo>();
    // Process and balance are both valid here, so behaviour 139 is the one reason left for the
    // refusal.
    escolherProcesso(*w, 123, 2);
    w->rxcedtSaldo_Materia_Prima->setValue(vx::Decimal::fromString(u"1"));
    messages.expect(Information, "Usuário atual não tem permissão para impressão de Etiqueta");
    click(w.get(), "btnImprimir");
    messages.verify();
    EXPECT_TRUE(etiquetas().isEmpty());
}
