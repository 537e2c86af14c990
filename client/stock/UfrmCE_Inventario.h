#pragma once
// Control of the collector (Palm) inventories: the records the handheld collectors captured
// for an inventory are interpreted by the server, and the interpreted count is compared
// with the current stock of a product group and type, or of a storage location. The lots of
// the comparison are listed with both quantities, sorted by any column and printed
// (TrptLista_de_Inventario).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QDomDocument>
#include <QString>

class QAction;
class QPushButton;

namespace vx {
class DBGrid;
class DBLookupComboBox;
class Field;
} // namespace vx

class TfrmCE_Inventario : public QDialog {
public:
    explicit TfrmCE_Inventario(QWidget *owner = nullptr);

    // ---- Public fields ----
    // The last comparison reply, and the document it is loaded into.
    QString Output_XML;
    QDomDocument XML_Retorno_Saldos_Estoque_Inventario;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Inventario{QStringLiteral("cdsCE_Inventario")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    // The difference list: a memory dataset filled from the comparison reply.
    vx::ClientDataSet cdsEstoque{QStringLiteral("cdsEstoque")};
    vx::DataSource dsEstoque;

    // ---- Components ----
    vx::DBLookupComboBox *dblkpCE_Inventario = nullptr;
    vx::DBLookupComboBox *dblkpCE_Grupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr;
    vx::DBLookupComboBox *dbLkpLocalizacao = nullptr;
    QPushButton *btnInterpretar = nullptr;
    QPushButton *btnComparar_Estoque_com_Inventario = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;
    QAction *ImprimirLista1 = nullptr;

    // ---- Handlers, in the order the window has them ----
    void dblkpCE_Grupo_ProdutoChange();
    void btnInterpretarClick();
    void btnComparar_Estoque_com_InventarioClick();
    // Fills the difference list from Output_XML, sorted past each description's lot code.
    void Listar_Diferencas_Estoque_Inventario();
    void DBGrid1TitleClick(vx::Field *Campo);
    void ImprimirLista1Click();
    void FormClose();

protected:
    void done(int result) override;
};
