#pragma once
// Register of the sales representatives of the current company: group, name, person type with
// its CNPJ/CPF (fixed once saved), e-mail, availability, default company and commissions.
// A saved representative is copied to the company's other branches by the server.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Representante : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Representante(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Representante{QStringLiteral("cdsPG_Representante")};
    vx::ClientDataSet cdsPG_Representante_Grupo{QStringLiteral("cdsPG_Representante_Grupo")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};

    vx::DBLookupComboBox *dblkpID_Representante_Grupo = nullptr;
    vx::DBComboBox *dbcbTipo_de_Pessoa = nullptr;
    vx::DBEdit *dbedtCNPJ_CPF_Representante = nullptr;
    QLabel *lblCNPJ_CPF_Representante = nullptr;
    vx::DBEdit *dbedtEMail_Representante = nullptr;
    vx::DBComboBox *dbcbDisponivel = nullptr;
    vx::DBLookupComboBox *dblkpID_Empresa_Padrao = nullptr;
    vx::DBCalcEdit *dbcalcMP_Perc_Comissao = nullptr;
    vx::DBCalcEdit *dbcalcPA_Perc_Comissao = nullptr;
    vx::DBComboBox *dbcbComissao_Sobre_Valor_Liquido = nullptr;
    vx::DBComboBox *dbcbComissao_com_DSR = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    // On leaving the fields while editing.
    void dbedtCNPJ_CPF_RepresentanteExit();
    void dbedtEMail_RepresentanteExit();

    // "Select Count(*) ..." of another representative of the company with this CNPJ/CPF.
    bool Verificar_CNPJ_CPF_Representante_Cadastrado();

private:
    void Habilitar_Campos(bool Habilitar, bool Documento);
    QString Rotulo_Documento() const;

    bool Operacao_Inclusao = false;
};
