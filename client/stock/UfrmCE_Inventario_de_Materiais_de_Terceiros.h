#pragma once
// "Inventário de Materiais de Terceiros": for one owner of lots and every raw-material code of
// its valid technical sheets, the balance at a base date followed by every receipt, invoice,
// stock adjustment and scrap invoice from that date to today, with a running balance that ends
// at the current stock. The lines are built in the memory table RxMDInventario_de_Materiais
// (shown by the grid while they are built) and printed by
// TrptCE_Inventario_de_Materiais_de_Terceiros; the window closes after the preview.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmCE_Inventario_de_Materiais_de_Terceiros : public QDialog {
public:
    explicit TfrmCE_Inventario_de_Materiais_de_Terceiros(QWidget *owner = nullptr);
    ~TfrmCE_Inventario_de_Materiais_de_Terceiros() override;

    // The chosen owner of the lots, 0 until one is chosen.
    int ID_Proprietario_do_Lote = 0;

    // Only carry the selects (receipt items, invoice items, the codes and their figures).
    vx::ClientDataSet cdsCO_Recebimento_Item{QStringLiteral("cdsCO_Recebimento_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsInventario_Material{QStringLiteral("cdsInventario_Material")};
    // The printed lines, in Sequencia order.
    vx::ClientDataSet RxMDInventario_de_Materiais{QStringLiteral("RxMDInventario_de_Materiais")};
    vx::DataSource dsInventario_de_Materiais;

    QLineEdit *edtProprietario_Lote = nullptr;
    QPushButton *btnBuscar_Proprietario_Lote = nullptr;
    vx::DBDateEdit *edtData_Base_Inicial = nullptr;
    QLineEdit *edtMateria_Prima_Cliente = nullptr;
    QPushButton *btnProcessar = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnProcessarClick();

    // The texts every select of the processing shares (company, owner, period, operations).
    struct Periodo;

private:
    bool Verificar_Fichas_Tecnicas(const Periodo &p);
    void Montar_Inventario(const Periodo &p);
    void Incluir_Linha(const QDate &Data, const QString &Documento, const QString &Codigo, const QString &Movimento,
                       const vx::Decimal &Recebida, const vx::Decimal &Faturada, const vx::Decimal &Saldo, qint64 NF_Simbolica);
    void Imprimir(const QDate &Data_Base, const QString &Materia_Prima);

    int sequencia_ = 0;
};
