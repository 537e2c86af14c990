#pragma once
// "Relação de Saldos em Estoque - Gerencial": the current stock of several companies at
// once, as the data-warehouse view holds it, for the lots that stayed at least a given number
// of days, printed with value, unit cost, reserve, parent lot and the managerial note. Three
// check lists choose the companies, families and owners (all checked at start; a box beside
// each checks or clears it whole).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QSpinBox;
namespace vx {
class ParallelListBox;
} // namespace vx

class TfrmCE_Relacao_Saldos_em_Estoque_Gerencial : public QDialog {
public:
    explicit TfrmCE_Relacao_Saldos_em_Estoque_Gerencial(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};

    vx::ParallelListBox *RxChkLBFiltro_Empresa = nullptr;
    vx::ParallelListBox *RxChkLBFiltro_Familia = nullptr;
    vx::ParallelListBox *RxChkLBFiltro_Proprietario = nullptr;
    QCheckBox *RxchbSelecionar_Todas_Empresas = nullptr;
    QCheckBox *RxchbSelecionar_Todas_Familias = nullptr;
    QCheckBox *RxchbSelecionar_Todos_Proprietarios = nullptr;
    QSpinBox *edtAba = nullptr; // "Dias Mínimos de Permanência"
    QPushButton *btnImprimir = nullptr;

    void FormShow();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Opens cdsAuxiliar with the select and fills the list with its first column, checked.
    void Preencher_Lista(vx::ParallelListBox *Lista, const QString &Sentenca);
    // The view rows' companies the user may see: by his product-group rights, else by his
    // companies; the condition joins the view as V.
    QString Condicao_Empresas(bool Por_Grupo_Produto) const;

    bool ativado_ = false;
};
