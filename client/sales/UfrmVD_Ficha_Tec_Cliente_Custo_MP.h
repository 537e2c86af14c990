#pragma once
// "Custo de Reposição de Matéria-Prima": the net replacement cost of each raw material that a
// programming customer's technical sheets name by the customer's own code
// (VD_Ficha_Tec_Cliente_Custo_MP); a code no sheet of the customer outside the reproved
// statuses carries is refused.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBEdit;
} // namespace vx

class TfrmVD_Ficha_Tec_Cliente_Custo_MP : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Ficha_Tec_Cliente_Custo_MP(QWidget *owner = nullptr);

    vx::ClientDataSet cdsVD_Ficha_Tec_Cliente_Custo_MP{QStringLiteral("cdsVD_Ficha_Tec_Cliente_Custo_MP")};

    QLineEdit *edtCliente = nullptr, *edtProduto = nullptr;
    QToolButton *btnBuscar_Cliente = nullptr, *btnBuscar_Produto = nullptr;
    vx::DBEdit *dbedtCod_Materia_Prima_Cliente = nullptr;
    vx::DBCalcEdit *dbcalcCusto_Unitario_Reposicao_MP = nullptr;

    void cdsVD_Ficha_Tec_Cliente_Custo_MPAfterScroll();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnBuscar_ClienteClick();
    void btnBuscar_ProdutoClick();

private:
    void Carimbar_Responsavel();
    bool Verificar_Materia_Prima_na_Ficha();
    vx::Field *Campo(const char *nome) const;
};
