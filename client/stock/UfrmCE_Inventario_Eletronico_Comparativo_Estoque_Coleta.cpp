#include "client/stock/UfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta.h"

#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Relatorio_Inventario_Eletronico.h"
#include "client/stock/UrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta.h"

#include "platform/report/Report.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta::TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta(QWidget *owner)
    : TInventario_Eletronico_Resultado(owner, QStringLiteral("cdsComparativo_Estoque_Coleta"))
{
    setObjectName(QStringLiteral("frmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta"));
    setWindowTitle(QStringLiteral("Inventário Eletrônico - Comparativo Estoque X Coleta Eletrônica"));
    dbgComparativo_Estoque_Coleta = Montar(QStringLiteral("dbgComparativo_Estoque_Coleta"),
                                           {{"Proprietario_do_Lote", "Proprietário"},
                                            {"Descricao_Tipo_Produto", "Tipo de Material"},
                                            {"Saldo_Inventario", "Qtde", "#,##0.000"},
                                            {"Numero_de_Lote", "Lote"},
                                            {"Descricao_Lote", "Descrição"},
                                            {"Nome_Almoxarifado", "Almoxarifado"},
                                            {"Fornecedor_do_Lote", "Fornecedor"},
                                            {"Descr_Localizacao", "Localização"}});
}

QString TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta::Sentenca_SQL() const
{
    Inventario_Eletronico::Lista_Saldo lista;
    lista.Inventario = Inventario_Eletronico::Inventario_Aberto(frmMain->Empresa_Atual);
    lista.ID_Empresa = frmMain->Empresa_Atual;
    lista.Condicao = Inventario_Eletronico::Ainda_Nao_Encontrado();
    lista.Ordem = QStringLiteral("Descricao_Lote, Descr_Localizacao");
    return Inventario_Eletronico::Sql_Lista_Saldo(lista);
}

void TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta::btnImprimirListaClick()
{
    if (!Ha_Registros(QStringLiteral("Não existem registros a serem impressos com os parâmetros selecionados")))
        return;
    TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta relatorio(this);
    relatorio.cdsComparativo_Estoque_Coleta.cloneCursor(cdsComparativo_Estoque_Coleta);
    relatorio.qrlUsuario->setText(Relatorio_Inventario_Eletronico::Impresso_Por());
    relatorio.Visualizar();
}

void registerWindows_UfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta()
{
    vx::registerWindow<TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta>(
        QStringLiteral("TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta"));
}
