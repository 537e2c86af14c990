#pragma once
// The per-ton costs one freight-table row has for single third parties: the row's carrier,
// types, subgroup and location are shown above, each value names its third party (third-party
// picker, only on insert) and its cost. Inserting and editing a value stamp it with the user
// and the time. The filter is not offered.
//
// Inputs, also taken from the properties of the same names when it is shown: the eight key
// fields of the freight-table row.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmPG_Transportadora_Valor_Frete_Terceiro : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Transportadora_Valor_Frete_Terceiro(QWidget *owner = nullptr);

    int ID_Transportadora_Selecionada = 0;
    int ID_Tipo_Transporte_Selecionado = 0;
    int ID_Tipo_Operacao_Transporte_Selecionada = 0;
    int ID_SubGrupo_Produto_Selecionado = 0;
    int ID_Pais_Selecionado = 0;
    int Codigo_Estado_Selecionado = 0;
    int ID_Municipio_Selecionado = 0;
    int ID_Tipo_Caminhao_Selecionado = 0;

    vx::ClientDataSet cdsPG_Transportadora_Valor_Frete_Terceiro{QStringLiteral("cdsPG_Transportadora_Valor_Frete_Terceiro")};

    QLineEdit *edtNome_Transportadora = nullptr;
    QLineEdit *edtCNPJ_CPF_Transportadora = nullptr;
    QLineEdit *edtDescricao_Tipo_Transporte = nullptr;
    QLineEdit *edtDescr_Tipo_Operacao_Transporte = nullptr;
    QLineEdit *edtDescricao_SubGrupo_Produto = nullptr;
    QLineEdit *edtDescricao_Tipo_Caminhao = nullptr;
    QLineEdit *edtNome_Municipio = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_TerceiroClick();

private:
    void Mostrar_Linha_de_Frete();
};
