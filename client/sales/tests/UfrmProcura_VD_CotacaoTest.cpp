// The quotation search: its refusals in order, the composed select (number, quoted name, dates,
// scope of representatives, analysis columns), the reason only for cancelled quotations, and the
// quotation window loading what it composed.

#include "client/sales/UfrmProcura_VD_Cotacao.h"
#include "client/sales/UfrmVD_Cotacao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Two quotations alike in date and material, told apart by representative (7 and 8) and by
// customer, one of them with an apostrophe in the name. A select that loses its scope or its name
// condition would return both.
const QString kProcuraFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Sul Repr.');
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada');
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Preço');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Resp_Emissao_CT, Data_Emissao_CT)
  VALUES (41, 1, 'Ferro D''AVILA', 'Chapa', 7, 1, 2, 1200, 1, 10, 1, '2024-03-05 10:00:00'),
         (44, 1, 'Outro', 'Chapa', 8, 1, 2, 1200, 1, 10, 1, '2024-03-05 10:00:00');
)");

// Supplies the session and message checks from RegistroTeste with the quotation data loaded.
class ProcuraCotacao : public RegistroTeste {
protected:
    ProcuraCotacao() : RegistroTeste(kProcuraFixture) {}

    // Writes the user's scope into the main window before creating the search. The session is
    // shared, so the scope of the last call remains for whatever is opened next. The analysis mode
    // is set as a property before the window is shown.
    std::unique_ptr<TfrmProcura_VD_Cotacao> abrir(int representante, const char *vinculados = "", bool analise = false)
    {
        session.main().ID_Representante_Atual = representante;
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(vinculados);
        auto w = std::make_unique<TfrmProcura_VD_Cotacao>(&session.main());
        w->setProperty("Filtro_para_Analise_de_Cotacoes", analise);
        showWindow(w.get());
        return w;
    }
    // A null QDate leaves that end of the period empty.
    static void datas(TfrmProcura_VD_Cotacao &w, QDate inicial, QDate final)
    {
        w.edtData_Inicial->setDate(inicial);
        w.edtData_Final->setDate(final);
    }
};

} // namespace

// Being a representative is not enough to search: without a number, the initial date is demanded.
// The period is then checked for order, and a final date without an initial one is refused like no
// date at all.
TEST_F(ProcuraCotacao, Recusas_NaOrdem_DialogoFicaAberto)
{
    auto w = abrir(7);
    EXPECT_EQ(w->windowTitle(), "Procura de Cotação de Vendas");
    // A user who is a representative sees his own name and cannot look for another.
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Repr.");
    EXPECT_FALSE(w->btnProcurar_Representante->isEnabled());
    messages.expect(Information, "Data Emissão Inicial deve ser Preenchida!!!");
    click(w->btnFiltrar);
    messages.verify();
    // The final date is one day before the initial one.
    datas(*w, QDate(2024, 3, 10), QDate(2024, 3, 9));
    messages.expect(Information, "Data Emissão Final deve ser Maior que a Inicial!!!");
    click(w->btnFiltrar);
    messages.verify();
    datas(*w, QDate(), QDate(2024, 3, 9));
    messages.expect(Information, "Data Emissão Inicial deve ser Preenchida!!!");
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());

    // Number 0 alone, for a user without representative: no criterion at all.
    auto outro = abrir(0);
    // Zero counts as a number not filled in. This user has no scope either, yet the missing
    // criterion is reported first.
    replaceText(outro->edtID_Cotacao_Venda, QStringLiteral("0"));
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(outro->btnFiltrar);
    messages.verify();
}

// The number is a valid criterion, so the refusal can only come from the scope: no representative,
// no links and no behaviour 12.
TEST_F(ProcuraCotacao, SemRepresentanteVinculosNemComportamento12_FiltroIndisponivel)
{
    auto w = abrir(0);
    EXPECT_FALSE(w->btnProcurar_Representante->isEnabled());
    replaceText(w->edtID_Cotacao_Venda, QStringLiteral("41"));
    messages.expect(Information, "Filtro não disponível para o usuário atual!");
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ProcuraCotacao, Sentenca_NumeroNomeComAspasDatasVinculados_RodaNoServidor)
{
    // With a quotation number no date is needed.
    auto w = abrir(7);
    replaceText(w->edtID_Cotacao_Venda, QStringLiteral("41"));
    click(w->btnFiltrar);
    EXPECT_TRUE(w->Sentenca_SQL.contains(" and A.ID_Representante = 7 and A.ID_Cotacao_Venda = 41 Order By A.ID_Cotacao_Venda"))
        << w->Sentenca_SQL.toStdString();
    // The order clause is cut off so that the select can be wrapped in a count. Running it on the
    // server shows that the text is valid SQL and finds just quotation 41.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(QString(w->Sentenca_SQL).replace(" Order By A.ID_Cotacao_Venda", ""))),
              "1");

    // The linked representatives turn the condition into a list.
    auto nome = abrir(0, "7, 8");
    // The blanks around the name are removed, the apostrophe is doubled for SQL and the text is
    // searched anywhere in the customer's name: " D'AVILA " becomes '%D''AVILA%'.
    typeText(nome->edtNome_Cliente, QStringLiteral(" D'AVILA "));
    datas(*nome, QDate(2024, 3, 1), QDate(2024, 3, 9));
    click(nome->btnFiltrar);
    EXPECT_TRUE(nome->Sentenca_SQL.contains(" and A.ID_Representante In (7, 8) and A.Razao_Social_do_Cliente like '%D''AVILA%'"
                                            " and A.Data_Emissao_CT >= '20240301' and A.Data_Emissao_CT <= '20240309 23:59:59'"
                                            " Order By A.ID_Cotacao_Venda"))
        << nome->Sentenca_SQL.toStdString();

    // The window runs what the search composed.
    session.main().ID_Representante_Atual = 0;
    session.server.grant({"VD_Cotacao"});
    auto cotacao = std::make_unique<TfrmVD_Cotacao>(&session.main());
    showWindow(cotacao.get());
    Modals modals;
    modals.expect<TfrmProcura_VD_Cotacao>("TfrmProcura_VD_Cotacao", [](TfrmProcura_VD_Cotacao &j) {
        typeText(j.edtNome_Cliente, QStringLiteral("D'AVILA"));
        // Only the initial date is given; the final one is optional.
        j.edtData_Inicial->setDate(QDate(2024, 3, 1));
        click(j.btnFiltrar);
    });
    click(cotacao.get(), "btnFiltrar");
    modals.verify();
    // Quotation 44 has the same date and lies within the scope, so the name alone leaves it out.
    EXPECT_EQ(coluna(cotacao->cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"41"}));
}

// The reason of cancellation depends on the status: it opens with "Cancelada" and closes again
// with another status.
TEST_F(ProcuraCotacao, Analise_DezColunasSemEmissor_StatusCanceladoHabilitaMotivo)
{
    auto w = abrir(7, "", true);
    EXPECT_FALSE(w->dblkpMotivo_Cancelamento->isEnabled());
    escolher(w->dblkpStatus_Cotacao_Venda, "Cancelada");
    EXPECT_TRUE(w->dblkpMotivo_Cancelamento->isEnabled());
    escolher(w->dblkpMotivo_Cancelamento, "Preço");
    escolher(w->dblkpStatus_Cotacao_Venda, "Aberta");
    EXPECT_FALSE(w->dblkpMotivo_Cancelamento->isEnabled());
    // Leaving "Cancelada" must also clear the reason. Were it kept in the disabled field, it would
    // go on filtering without the user being able to change it.
    EXPECT_EQ(w->dblkpMotivo_Cancelamento->currentData().toInt(), 0);
    escolher(w->dblkpStatus_Cotacao_Venda, "Todos");
    datas(*w, QDate(2024, 3, 1), QDate());
    click(w->btnFiltrar);
    const QString sql = w->Sentenca_SQL;
    EXPECT_TRUE(sql.startsWith("Select A.ID_Cotacao_Venda, Case When Coalesce(A.ID_Terceiro, 0) = 0")) << sql.toStdString();
    EXPECT_FALSE(sql.contains("ID_Resp_Emissao_CT"));
    EXPECT_FALSE(sql.contains(" and A.ID_Motivo_Cancelamento = "));
    // Quotation 44 belongs to representative 8, so the analysis select keeps to the user's scope
    // as well.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(QString(sql).replace(" Order By A.ID_Cotacao_Venda", ""))), "1");
}
