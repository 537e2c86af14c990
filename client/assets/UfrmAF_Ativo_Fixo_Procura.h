#pragma once
// "Procura de Ativo Fixo": criteria on the current company's assets turned by "Filtrar" into the
// select the asset window lists (sSQL_Filtro, no order). Closed otherwise, sSQL_Filtro stays
// empty. Through the registry sSQL_Filtro is left as a property of that name at closing.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmAF_Ativo_Fixo_Procura : public QDialog {
public:
    explicit TfrmAF_Ativo_Fixo_Procura(QWidget *owner = nullptr);

    // ---- State ----
    int ID_Produto_Selecionado = 0;
    QString sSQL_Filtro; // out: empty unless "Filtrar" built it

    vx::ClientDataSet cdsAF_Grupo{QStringLiteral("cdsAF_Grupo")};
    vx::ClientDataSet cdsAF_SubGrupo{QStringLiteral("cdsAF_SubGrupo")};
    vx::ClientDataSet cdsAF_Departamento{QStringLiteral("cdsAF_Departamento")};

    // ---- Controls ----
    QLineEdit *edtIdentificador = nullptr, *edtCodigo = nullptr, *edtDescricao_Produto = nullptr, *edtPropriedade_Atual = nullptr,
              *edtObservacao = nullptr;
    QPushButton *btnProduto = nullptr, *btnFiltrar = nullptr;
    vx::DBLookupComboBox *cbGrupo = nullptr, *dblkpSubGrupo = nullptr, *dblkpDepartamento = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    vx::DBCalcEdit *edtCIAP_Inicial = nullptr, *edtCIAP_Final = nullptr;

    // ---- Handlers ----
    void edtIdentificadorExit();
    void btnProdutoClick();
    void cbGrupoChange();
    void btnFiltrarClick();

    void done(int result) override;
};
