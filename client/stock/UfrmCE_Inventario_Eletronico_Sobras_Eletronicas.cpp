/*
 * Shows and prints the surplus readings of the open inventory on top of a shared result window.
 * The base class owns the list and calls on this class for the query text through Sentenca_SQL,
 * while the constructor has Montar build the grid. Printing reuses the rows already in the list.
 * The query's column aliases tie the parts together and must stay equal to the grid's field names.
 */
#include "client/stock/UfrmCE_Inventario_Eletronico_Sobras_Eletronicas.h"

#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Relatorio_Inventario_Eletronico.h"
#include "client/stock/UrptCE_Inventario_Eletronico_Sobras_Eletronicas.h"

#include "platform/report/Report.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_Inventario_Eletronico_Sobras_Eletronicas::TfrmCE_Inventario_Eletronico_Sobras_Eletronicas(QWidget *owner)
    : TInventario_Eletronico_Resultado(owner, QStringLiteral("cdsCE_Inventario_Item_Sobras_Eletronicas"))
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Sobras_Eletronicas"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Sobras Eletrônicas"));
    // Each field name here must match a column or alias selected in Sentenca_SQL; renaming one
    // side alone leaves a grid column without its field.
    dbgSobras_Eletronicas = Montar(QStringLiteral("dbgSobras_Eletronicas"), {{"Proprietario_do_Lote", "Proprietário"},
                                                                             {"Descricao_Tipo_Produto", "Tipo de Material"},
                                                                             {"Quantidade", "Quantidade", "#,##0.000"},
                                                                             {"Valor_Total", "Valor Total", "#,##0.00"},
                                                                             {"Numero_de_Lote", "Lote"},
                                                                             {"Descricao_Lote", "Descrição"},
                                                                             {"Descr_Localizacao", "Localização"}});
}

// One row per surplus reading of the company's open inventory; no open inventory, no rows.
QString TfrmCE_Inventario_Eletronico_Sobras_Eletronicas::Sentenca_SQL() const
{
    // The value is quantity times unit acquisition cost, rounded to cents: 3 at 1.234 gives 3.70.
    // A lot without a cost counts as 0, so the row shows a zero value instead of a null. Both
    // placeholders are replaced in one call, so a percent sign inside the first inserted
    // expression cannot be taken for the second placeholder.
    return Inventario_Eletronico::Sql_Leituras_Sobra(
        QStringLiteral("PR.Nome_Fantasia as Proprietario_do_Lote, T.Descricao_Tipo_Produto, "
                       "Round(I.Quantidade * IsNull(L.Custo_Unitario_Aquisicao, 0), 2) as Valor_Total, "
                       "%1 as Numero_de_Lote, L.Descricao_Lote, I.Quantidade, %2 as Descr_Localizacao")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("I.Serie_Lote"), QStringLiteral("I.ID_Lote")),
                 Inventario_Eletronico::Localizacao_da_Leitura()),
        Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual), frmMain->Empresa_Atual);
}

void TfrmCE_Inventario_Eletronico_Sobras_Eletronicas::btnImprimirListaClick()
{
    if (!Ha_Registros(QStringLiteral("Não existem registros a serem impressos")))
        return;
    // The report is a local object, so it must get its rows and the user's line before Visualizar,
    // and it is gone when this method returns. The cloned cursor lets it walk the loaded rows
    // without a new query and without moving the grid's cursor.
    TrptCE_Inventario_Eletronico_Sobras_Eletronicas relatorio(this);
    relatorio.cdsCE_Inventario_Item_Sobras_Eletronicas.cloneCursor(cdsCE_Inventario_Item_Sobras_Eletronicas);
    relatorio.qrlUsuario->setText(Relatorio_Inventario_Eletronico::Impresso_Por());
    relatorio.Visualizar();
}

void registerWindows_UfrmCE_Inventario_Eletronico_Sobras_Eletronicas()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>(
        QStringLiteral("TfrmCE_Inventario_Eletronico_Sobras_Eletronicas"));
}
