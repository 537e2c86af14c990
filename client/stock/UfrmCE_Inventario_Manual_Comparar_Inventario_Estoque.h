#pragma once
// Comparison of an open manual inventory of the current company with the current stock, by
// location or by product group (with subgroup and product type): the server answers one lot
// per line with its stock and counted quantities; the list is sorted by the ordering chosen
// and printed (TrptCE_Inventario_Manual_Comparar_Inventario_Estoque).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QDomDocument>
#include <QString>

class QPushButton;
namespace vx {
class DBLookupComboBox;
class DBRadioGroup;
} // namespace vx

class TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque : public QDialog {
public:
    explicit TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque(QWidget *owner = nullptr);

    // The comparison's reply as received, and loaded.
    QString Output_XML;
    QDomDocument XML_Retorno_Saldos_Estoque_Inventario;

    vx::ClientDataSet cdsCE_Inventario_Manual{QStringLiteral("cdsCE_Inventario_Manual")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    // The compared lots, one per "lote" of the reply, sorted by Descricao_Ordenacao.
    vx::ClientDataSet cdsLista_de_Inventario{QStringLiteral("cdsLista_de_Inventario")};

    vx::DBLookupComboBox *RxDBLkpID_Inventario_Manual = nullptr;
    vx::DBLookupComboBox *dblkpCE_Grupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpCE_SubGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr;
    vx::DBLookupComboBox *dbLkpLocalizacao = nullptr;
    vx::DBRadioGroup *rgOrdenacao = nullptr;
    QPushButton *btnComparar_Inventario = nullptr;

    void dblkpCE_Grupo_ProdutoChange();
    void dblkpCE_SubGrupo_ProdutoChange();
    void btnComparar_InventarioClick();
    // The list from Output_XML, by the ordering chosen.
    void Montar_Lista();

private:
    void Imprimir_Relatorio();
};
