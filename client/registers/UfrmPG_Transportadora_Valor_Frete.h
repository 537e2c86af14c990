#pragma once
// The freight table: what a carrier charges for a transport type, an operation type, a product
// subgroup, a destination municipality and a truck type, either per ton or per trip (exactly
// one of the two). The filter is the freight search (TfrmProcura_PG_Transportadora_Valor_Frete);
// "Valores Específicos por Terceiro" opens the per-ton costs agreed with single third parties
// for the current row.
//
// Input: ID_Transportadora (also taken from the property of that name when shown), the carrier
// the list starts with and new rows take; the menu leaves it at 0, so the list starts empty.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Transportadora_Valor_Frete : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Transportadora_Valor_Frete(QWidget *owner = nullptr);

    int ID_Transportadora = 0;

    vx::ClientDataSet cdsPG_Transportadora_Valor_Frete{QStringLiteral("cdsPG_Transportadora_Valor_Frete")};
    vx::ClientDataSet cdsPG_Tipo_Transporte{QStringLiteral("cdsPG_Tipo_Transporte")};
    vx::ClientDataSet cdsPG_Tipo_Operacao_Transporte{QStringLiteral("cdsPG_Tipo_Operacao_Transporte")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};

    QLineEdit *edtNome_Transportadora = nullptr;
    QLineEdit *edtCNPJ_CPF_Transportadora = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Transporte = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Operacao_Transporte = nullptr;
    vx::DBLookupComboBox *dblkpID_SubGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Caminhao = nullptr;
    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Municipio = nullptr;
    QPushButton *btnProcura_Municipio = nullptr;
    vx::DBCalcEdit *dbcalcCusto_Unitario_por_Tonelada = nullptr;
    vx::DBCalcEdit *dbcalcCusto_Total_por_Viagem = nullptr;
    QPushButton *btnValores_Especificos_Terceiro = nullptr;

    void FormShow() override;
    void btnFiltrarClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    // The ton-or-trip rule, then the base confirm.
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_TransportadoraClick();
    void btnProcura_MunicipioClick();
    void btnValores_Especificos_TerceiroClick();

private:
    void Habilitar_Valores(bool Habilitar);
    void Mostrar_Transportadora(qint64 Transportadora);
    // The carrier (while browsing), the location names and the third-party button.
    void Atualizar_Exibicao();
};
