/*
 * Feeds two datasets from one provider: a list of lots, built from the shared base select plus a
 * restriction, and the lengths of the row the list stands on. The constructor sets up fields, grid
 * and scroll handler and opens the list empty; FormShow then takes the opener's lot and reopens
 * it, and btnFiltrarClick does the same with the select of the search window. Each scroll of the
 * list runs Atualizar_Comprimentos, which rebuilds the detail select from the key fields of the
 * new row. Sentenca_SQL_Atual holds the select last given to the list.
 */
#include "client/stock/UfrmCE_Lote_Comprimento.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/UfrmProcura_CE_Lote_Comprimento.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QToolButton>

namespace {

// The base select restricted to nothing: the list of a window not yet asked for a lot.
QString listaVaziaComprimentos() { return Sentenca_Base_Lote_Comprimento() + QStringLiteral("    and A.ID_Lote = 0"); }

} // namespace

TfrmCE_Lote_Comprimento::TfrmCE_Lote_Comprimento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Lote_Comprimento"));
    setWindowTitle(QStringLiteral("Cadastro de Lotes/Comprimentos"));

    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select * From PG_Almoxarifado"));

    auto form = Formulario(cdsCE_Lote_Compr_Distinct);
    // Hidden, but still needed: Atualizar_Comprimentos reads Serie_Lote, ID_Lote and ID_Terceiro
    // by name to find the lengths of the row.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::ReadOnly | vx::Hidden});
    form.field({"Serie_Lote", "Série", vx::FieldType::FixedString, 1, vx::ReadOnly | vx::Hidden});
    form.field({"ID_Lote", "Número", vx::FieldType::Integer, 0, vx::ReadOnly | vx::Hidden});
    form.field({"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::ReadOnly | vx::Hidden});
    form.edit({"Descricao_Lote", "Descrição do Lote", vx::FieldType::String, 200, vx::ReadOnly});
    form.edit({"Numero_de_Lote", "Lote", vx::FieldType::String, 12, vx::ReadOnly});
    form.edit({"Razao_Social", "Fornecedor", vx::FieldType::String, 60, vx::ReadOnly});
    form.lookup({"ID_Almoxarifado", "Almoxarifado", vx::FieldType::Integer, 0, vx::ReadOnly}, cdsPG_Almoxarifado,
                "ID_Almoxarifado", "Nome_Almoxarifado")
        ->setEnabled(false);

    dsCE_Lote_Comprimento.setDataSet(&cdsCE_Lote_Comprimento);
    form.layout().label(QStringLiteral("lblComprimentos"), QStringLiteral("Comprimentos"));
    grdComprimentos = form.layout().add(QStringLiteral("grdComprimentos"), new vx::DBGrid(&dsCE_Lote_Comprimento),
                                        QStringLiteral("Comprimentos"));
    grdComprimentos->setReadOnly(true);
    // Titles carry accents ("Último Movto.") and are decoded as UTF-8; field names and formats are
    // plain ASCII.
    const auto coluna = [](const char *campo, const char *titulo, const char *formato = "") {
        vx::DBGridColumn c{QString::fromLatin1(campo)};
        c.title = QString::fromUtf8(titulo);
        c.displayFormat = QString::fromLatin1(formato);
        return c;
    };
    grdComprimentos->setColumns({coluna("Lote_Comprimento", "Compr."), coluna("Saldo_Atual_Lote_Compr", "Saldo Atual", "####0.000"),
                                 coluna("Cod_Unid_Lote_Compr", "Unid."), coluna("Valor_Atual_Lote_Compr", "Valor Atual", "####0.00"),
                                 coluna("Data_Entr_Lote_Compr", "Data Entrada"),
                                 coluna("Qtde_Tot_Entr_Lote_Compr", "Qtde. Tot. Entrada", "####0.000"),
                                 coluna("Vlr_Tot_Entr_Lote_Compr", "Valor Tot. Entrada", "####0.00"),
                                 coluna("Dt_Ult_Movto_Lote_Compr", "Último Movto.")});
    // Set before the list is opened, so a scroll during the opening is already handled; on an
    // empty list the handler just closes the detail.
    cdsCE_Lote_Compr_Distinct.afterScroll = [this](vx::ClientDataSet &) { Atualizar_Comprimentos(); };
    Abrir_Cadastro("SCE", "dspCE_Lote_Comprimento", listaVaziaComprimentos());
    Navegar(true);
}

void TfrmCE_Lote_Comprimento::Ler_Propriedades()
{
    // The opener can set properties only once the window exists, so they are read on showing and
    // not in the constructor.
    vx::takeProperty(this, "Serie_Lote_Atual", Serie_Lote_Atual);
    vx::takeProperty(this, "ID_Lote_Atual", ID_Lote_Atual);
}

void TfrmCE_Lote_Comprimento::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    Ler_Propriedades();
    // Both branches append a condition starting with "and", so the base select has to end inside
    // its Where clause. Series A and lot 1234 give "and A.Serie_Lote = 'A' and A.ID_Lote = 1234";
    // a lot number of 0 or less gives the empty list.
    Sentenca_SQL_Atual = ID_Lote_Atual > 0 ? Sentenca_Base_Lote_Comprimento()
                                                 + QStringLiteral("    and A.Serie_Lote = %1    and A.ID_Lote = %2")
                                                       .arg(vx::sqlText(Serie_Lote_Atual), vx::sqlNumber(ID_Lote_Atual))
                                           : listaVaziaComprimentos();
    Reabrir_Tabela(cdsCE_Lote_Compr_Distinct, Sentenca_SQL_Atual);
    // Called directly so that the lengths match the new list without relying on the reopening to
    // fire a scroll.
    Atualizar_Comprimentos();
}

// Only browsing is offered: insert, delete, change, confirm and cancel stay hidden and disabled.
void TfrmCE_Lote_Comprimento::Navegar(bool Yesno)
{
    // The base goes first: whatever it does to these buttons for the new state is then overridden,
    // while the reverse order could bring them back.
    TfrmPadraoCadastro::Navegar(Yesno);
    for (QToolButton *botao : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar}) {
        botao->setEnabled(false);
        botao->setVisible(false);
    }
}

void TfrmCE_Lote_Comprimento::btnFiltrarClick()
{
    TfrmProcura_CE_Lote_Comprimento procura(this);
    vx::showModal(procura);
    // Leaving the search without a select empties the list; the earlier result is not kept.
    Sentenca_SQL_Atual = procura.Sentenca_SQL.isEmpty() ? listaVaziaComprimentos() : procura.Sentenca_SQL;
    Reabrir_Tabela(cdsCE_Lote_Compr_Distinct, Sentenca_SQL_Atual);
    Atualizar_Comprimentos();
}

void TfrmCE_Lote_Comprimento::Atualizar_Comprimentos()
{
    vx::ClientDataSet &lista = cdsCE_Lote_Compr_Distinct;
    // Without a current row the detail is closed, otherwise the grid would go on showing the
    // lengths of an earlier lot.
    if (!lista.active() || lista.isEmpty()) {
        cdsCE_Lote_Comprimento.close();
        return;
    }
    const auto valor = [&](const char *campo) { return lista.fieldByName(QString::fromLatin1(campo)); };
    const QString sentenca = QStringLiteral("Select A.*  From CE_Lote_Comprimento A  Where A.ID_Empresa = %1"
                                            "    and A.Serie_Lote = %2    and A.ID_Lote = %3"
                                            "    and A.ID_Almoxarifado = %4    and A.ID_Terceiro = %5")
                                 .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(valor("Serie_Lote")->asString()),
                                      vx::sqlNumber(valor("ID_Lote")->asInteger()), vx::sqlNumber(valor("ID_Almoxarifado")->asInteger()),
                                      vx::sqlNumber(valor("ID_Terceiro")->asInteger()));
    // The first call, and a call after the close above, needs the full opening with server and
    // provider names; an open dataset only gets the new select.
    if (cdsCE_Lote_Comprimento.active())
        Reabrir_Tabela(cdsCE_Lote_Comprimento, sentenca);
    else
        Abrir_Tabela(cdsCE_Lote_Comprimento, QStringLiteral("SCE"), QStringLiteral("dspCE_Lote_Comprimento"), sentenca);
}

// The base window's shortcuts are off: the keys go to the controls as typed.
void TfrmCE_Lote_Comprimento::FormKeyDown(QKeyEvent &) {}

void TfrmCE_Lote_Comprimento::FormKeyPress(QKeyEvent &) {}

void registerWindows_UfrmCE_Lote_Comprimento()
{
    // Openers find the window by this text, so it must stay equal to the name they pass to the
    // registry.
    vx::registerWindow<TfrmCE_Lote_Comprimento>(QStringLiteral("TfrmCE_Lote_Comprimento"));
}
