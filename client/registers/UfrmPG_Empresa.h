#pragma once
// Register of the companies: registration, address (country, state and municipality come
// from the municipality search), group and availability.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;
class QPushButton;
namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Empresa : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Empresa(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsPG_Empresa_Grupo{QStringLiteral("cdsPG_Empresa_Grupo")};

    vx::DBEdit *dbedtID_Empresa = nullptr;
    vx::DBEdit *dbedtRazao_Social_Empresa = nullptr;
    vx::DBEdit *dbedtCNPJ_Empresa = nullptr;
    vx::DBLookupComboBox *dblkpID_Empresa_Grupo = nullptr;
    vx::DBComboBox *dbcbEmpresa_Disponivel = nullptr;
    QPushButton *btnProcura_Municipio = nullptr;
    QLabel *lblNome_Pais = nullptr;
    QLabel *lblNome_Estado = nullptr;
    QLabel *lblNome_Municipio = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_MunicipioClick();
    // Leaving the CNPJ while editing: a non-blank CNPJ must be valid.
    void dbedtCNPJ_EmpresaExit();

private:
    void Habilitar_Controles(bool Ativar);
    void Mostrar_Nomes();
};
