#pragma once
// The banks' file layouts: a layout of one bank, species and direction with its folder, the
// next remittance number and the protest days (remittances only), and its items of the record
// kind chosen in the kind combo. Behaviour 103 guards what the file engine picks a layout by:
// without it an altered layout keeps its bank, species and direction and its items cannot be
// opened (the server refuses the same changes). The item window edits one item.
//
// Diretorio_do_Layout resolves a layout's stored folder for the bank windows: a folder without a
// root lies inside the system folder.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DirectoryEdit;
} // namespace vx

QString Diretorio_do_Layout(const QString &Diretorio_Leitura_Gravacao);

class TfrmFI_Banco_Layout : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Banco_Layout(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Banco_Layout{QStringLiteral("cdsFI_Banco_Layout")};
    vx::ClientDataSet cdsFI_Especie_Banco_Layout{QStringLiteral("cdsFI_Especie_Banco_Layout")};
    vx::ClientDataSet cdsFI_Tipo_Layout{QStringLiteral("cdsFI_Tipo_Layout")};
    vx::ClientDataSet cdsFI_Banco_Layout_Item{QStringLiteral("cdsFI_Banco_Layout_Item")};
    vx::DataSource dsFI_Banco_Layout_Item;

    vx::DBEdit *dbedtNumero_Registro_Banco = nullptr, *dbedtNumero_Sequencial = nullptr, *dbedtDias_Protesto = nullptr;
    QPushButton *btnBanco = nullptr;
    QLineEdit *edtNome_Banco = nullptr;
    vx::DBLookupComboBox *cboEspecie = nullptr;
    vx::DBComboBox *cboRemessa_ou_Retorno = nullptr;
    vx::DirectoryEdit *edtDiretorio = nullptr;
    QComboBox *cboTipo_Layout = nullptr;
    vx::DBGrid *DBGItens = nullptr;

    // Whether the user holds behaviour 103 (asked without its message).
    static bool Identidade_Permitida();

    void Atualizar_Tela();           // the bank's name, the stored folder and the fields' states
    void Abrir_Itens();              // the items of the shown layout and the chosen kind
    int Tipo_Layout_Escolhido() const;
    void Navegar(bool Yesno) override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnBancoClick();
    void DBGItensDblClick();
};

class TfrmFI_Banco_Layout_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Banco_Layout_Item(QWidget *owner = nullptr);

    int ID_Tipo_Layout = 0;
    int ID_Banco_Layout = 0;
    int Posicao_Inicial = 0;

    vx::ClientDataSet cdsFI_Banco_Layout_Item{QStringLiteral("cdsFI_Banco_Layout_Item")};
    QLineEdit *edtCod_Layout = nullptr, *edtTipo_Layout = nullptr, *edtDescr_Layout_Conteudo = nullptr;
    QPushButton *btnConteudo = nullptr;

    void FormShow() override;
    void Mostrar_Descricoes();
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnConteudoClick();
};
