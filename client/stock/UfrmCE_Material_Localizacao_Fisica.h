#pragma once
// "Localização Física do Material em Estoque": the lots with stock of the current company by
// their physical location in the warehouse, printed on TrptMaterial_Localizacao_Fisica. The
// list takes the ticked locations (none ticked: the lots without a location) and, when one is
// chosen, only the lots of one owner; sub-products and scrap (product group 6) never show.
// The window closes after the preview.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class ParallelListBox;
}

class TfrmCE_Material_Localizacao_Fisica : public QDialog {
public:
    explicit TfrmCE_Material_Localizacao_Fisica(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Localizacao{QStringLiteral("cdsCE_Localizacao")};
    // The report's rows.
    vx::ClientDataSet cdsCE_Lote_Saldo{QStringLiteral("cdsCE_Lote_Saldo")};

    // One line per location description; its hidden value is the description as stored.
    vx::ParallelListBox *RxChkLBCE_Localizacao = nullptr;
    QCheckBox *rxchbMarcar_Desmarcar_Todos = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnProcura_Proprietario_Lote = nullptr;
    QPushButton *btnImprimir = nullptr;

    void FormCreate();
    void rxchbMarcar_Desmarcar_TodosClick();
    void btnProcura_Proprietario_LoteClick();
    void btnImprimirClick();
    // The select of cdsCE_Lote_Saldo from the ticked locations and the owner filter.
    void Montar_Consulta_Localizacao_Fisica();

    // The ticked descriptions as quoted literals joined by ","; empty when none is ticked.
    QString Localizacao_Selecionada;
    // The owner filter; 0 lists every owner.
    int ID_Terceiro_Proprietario_Lote = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool criada_ = false;
};
