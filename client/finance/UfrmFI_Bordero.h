#pragma once
// "Cadastro de Borderô": the current user's remittance batches awaiting sending in the current
// company. A batch is created here on an account of a group that allows batches, takes its titles
// through the title selection, and is remitted: the bank file is written (none for accounts of
// groups 9, 10 and 11) and the server registers the remittance, whose movement is printed. A
// remitted batch's file can be written again, or the batch cancelled (behaviour 90); a batch not
// yet sent can be deleted.

#include "client/finance/UfrmFI_Bordero_Padrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vx {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class Field;
} // namespace vx

class TfrmFI_Bordero : public TfrmFI_Bordero_Padrao {
public:
    explicit TfrmFI_Bordero(QWidget *owner = nullptr);
    ~TfrmFI_Bordero() override;


    vx::ClientDataSet cdsFI_Bordero{QStringLiteral("cdsFI_Bordero")};
    vx::ClientDataSet cdsFI_Bordero_Item{QStringLiteral("cdsFI_Bordero_Item")};
    vx::ClientDataSet cdsFI_Status_Bordero{QStringLiteral("cdsFI_Status_Bordero")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::ClientDataSet cdsFI_Especie_Banco_Layout{QStringLiteral("cdsFI_Especie_Banco_Layout")};
    vx::DataSource dsFI_Bordero_Item;

    // ---- Components ----
    vx::DBLookupComboBox *dblkpEspecie_Banco_Layout = nullptr;
    vx::DBGrid *dbgBordero_Item = nullptr;
    QMenu *pmBordero_Item = nullptr;
    QAction *IncluirTitulo = nullptr, *ExcluirTitulo = nullptr;
    QGroupBox *gbInstrucoes_Padrao = nullptr, *gbInstrucoes_Alternativas = nullptr, *gbMensagens = nullptr, *gbConta_Credito = nullptr;
    QLineEdit *edtPrimeira_Instrucao_Padrao = nullptr, *edtSegunda_Instrucao_Padrao = nullptr;
    vx::DBEdit *dbedtPrimeira_Instrucao_de_Cobranca = nullptr, *dbedtSegunda_Instrucao_de_Cobranca = nullptr;
    vx::DBEdit *dbedtBordero_Mensagem[4] = {};
    QLineEdit *edtBanco_Credito = nullptr;
    QToolButton *btnProcura_Banco = nullptr;
    QPushButton *btnRemeter = nullptr, *btnCancelar_Bordero = nullptr, *btnRefazer_Remessa = nullptr;

    // ---- Handlers ----
    void btnconfirmarClick() override;
    void btnFiltrarClick() override;
    void btnProcura_ContaClick();
    void btnProcura_BancoClick();
    void dblkpEspecie_TituloChange();
    void dblkpEspecie_Banco_LayoutChange();
    void IncluirTituloClick();
    void ExcluirTituloClick();
    void btnRemeterClick();
    void btnRefazer_RemessaClick();
    void btnCancelar_BorderoClick();

    // The group of the batch's account; 0 without asking the server when there is none.
    int Retornar_Grupo_da_Conta();
    bool Verificar_Status_dos_Titulos();
    bool Verificar_Titulos_Fora_do_Banco() override;
    // The file name through the save dialog: the path confirmed, or empty.
    QString Sugere_Nome_Arquivo_Remessa() override;

private:
    void Mostrar_Bordero() override;
    void Excluir_Bordero() override;
    void Buscar_Itens_do_Bordero();
    void Atualizar_Edits();
    void Totalizar_Bordero();
    void Carregar_Banco_Credito();
    void Carregar_Mensagens_da_Conta();
    void Mostrar_Quadros();
    void Excluir_Bordero_Item(bool Apenas_Item);

    vx::Field *Titulo_Saldo_ = nullptr;
};
