#pragma once
// "Relação de Ativos": the assets of the current company (or of every company of its group)
// standing at a base date, with what had entered, left and been depreciated by the end of that
// day, filtered by group, subgroup, department, product and acquisition; printed by
// TrptAF_Relatorio_de_Ativo_Fixo.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmAF_Relatorio_de_Ativo_Fixo : public QDialog {
public:
    explicit TfrmAF_Relatorio_de_Ativo_Fixo(QWidget *owner = nullptr);

    int ID_Produto_Selecionado = 0;

    vx::ClientDataSet cdsAF_Grupo{QStringLiteral("cdsAF_Grupo")};
    vx::ClientDataSet cdsAF_SubGrupo{QStringLiteral("cdsAF_SubGrupo")};
    vx::ClientDataSet cdsAF_Departamento{QStringLiteral("cdsAF_Departamento")};
    vx::ClientDataSet cdsAF_Ativo_Fixo{QStringLiteral("cdsAF_Ativo_Fixo")};

    vx::DBLookupComboBox *dblkpGrupo = nullptr, *dblkpSubGrupo = nullptr, *dblkpDepartamento = nullptr;
    QLineEdit *edtDescricao_Produto = nullptr;
    QPushButton *btnProduto = nullptr, *btnImprimir = nullptr;
    vx::DBDateEdit *edtData_Base = nullptr, *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QCheckBox *chkListar_Todas_Filiais = nullptr;

    void dblkpGrupoChange();
    void btnProdutoClick();
    void btnImprimirClick();

    // The select of the report for the criteria on the window (the base date given).
    QString Sentenca_Relatorio() const;
};
