#pragma once
// The register of third parties ("Cadastro de Clientes/Fornecedores"): customers, suppliers,
// carriers and every other outside party of the company. Saving checks the e-mail lists, the
// CNPJ/CPF (check digits for Brazilian ones), the commercial phone and the district; an insert
// then links the relationship type chosen, gives a new customer its default sales
// destination, links it to the representative who created it (or opens the representatives
// window), and every save copies the third party to the company's other branches.
// A toolbar opens the windows around the current third party through the window registry.
//
// Input: Sentenca_SQL_Atual, a select of PG_Terceiro rows (also the property of that name,
// read when shown); without one the window starts with the third-party filter dialog.
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro", this, [&](QWidget &w) {
//       w.setProperty("Sentenca_SQL_Atual", "Select *  From PG_Terceiro  Where ID_Terceiro = 10");
//   });

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/system/Timer.h"

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmPG_Terceiro : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Terceiro(QWidget *owner = nullptr);

    // ---- State ----
    int ID_Tipo_Terceiro_Padrao = 0;      // the relationship type preset on insert
    bool Editar_ID_Tipo_Terceiro = false; // whether the user may change it
    bool Tela_Ja_Ativa = false;
    bool Habilitacao_Para_Visualizar_Representantes = false;
    bool Permite_Visualizar_Info_Financeira_do_Terceiro_Contas_a_Receber = false;

    vx::ClientDataSet cdsPG_Terceiro{QStringLiteral("cdsPG_Terceiro")};
    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::ClientDataSet cdsPG_Segmento_Mercado{QStringLiteral("cdsPG_Segmento_Mercado")};
    // The financial history of the row's CNPJ root, newest first (the history page).
    vx::ClientDataSet cdsPG_Terceiro_Historico_Financeiro{QStringLiteral("cdsPG_Terceiro_Historico_Financeiro")};
    vx::DataSource dsPG_Terceiro_Historico_Financeiro;

    // ---- Controls ----
    QLabel *lblEmpresa = nullptr;
    QLabel *lblCNPJ_CPF = nullptr;
    vx::DBEdit *dbedtNome_Fantasia = nullptr;
    vx::DBEdit *dbedtCNPJ_CPF = nullptr;
    vx::DBEdit *dbedtEMail = nullptr;
    vx::DBEdit *dbedtEMail_NFE = nullptr;
    vx::DBComboBox *dbcbTipo_de_Pessoa = nullptr;
    vx::DBComboBox *dbcbCliente_de_Programacao = nullptr;
    vx::DBComboBox *dbcbEnviar_Informacao_Mat_Prontos = nullptr;
    vx::DBLookupComboBox *dblkpID_Segmento_Mercado = nullptr;
    QComboBox *dblkpTipo_Terceiro = nullptr; // not a field: the type linked after an insert
    QLineEdit *edtNome_Municipio = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtTerceiro_Entrega = nullptr;
    QLineEdit *edtResp_Ultima_Modificacao = nullptr;
    QPushButton *btnProcura_Municipio = nullptr;
    QPushButton *btnProcura_Terceiro_Entrega = nullptr;
    QWidget *tbsHistorico_Financeiro = nullptr;
    QLineEdit *edtHistorico_Nome_Fantasia = nullptr;
    QLineEdit *edtHistorico_Razao_Social = nullptr;
    vx::DBEdit *dbedtRaiz_do_CNPJ = nullptr;
    vx::DBGrid *dbgHistorico_Financeiro = nullptr;
    vx::DBMemo *dbmObservacao = nullptr;
    vx::DBEdit *dbedtValor_Total_Devido_na_Data = nullptr;
    vx::DBEdit *dbedtResp_Inclusao_ou_Alteracao = nullptr;
    QPushButton *btnIncluir_Editar_Historico = nullptr;
    QPushButton *btnImprimir_Historico = nullptr;

    QToolButton *btnCredito = nullptr;
    QToolButton *btnFiscal = nullptr;
    QToolButton *btnEnderecoCobranca = nullptr;
    QToolButton *btnModif_Acresc_Peso = nullptr;
    QToolButton *btnModif_Ficha_Tecnica = nullptr;
    QToolButton *btnTerceiro_Tipo = nullptr;
    QToolButton *btnEndereco_Entrega = nullptr;
    QToolButton *btnRepresentante = nullptr;
    QToolButton *btnInformacoes_Financeiras_Contas_a_Receber = nullptr;
    QToolButton *btnImprimir_Etiqueta_Enderecamento = nullptr;
    QToolButton *btnPG_Terceiro_Banco_Bordero = nullptr;
    QToolButton *btnAtribuir_Destino_Venda = nullptr;
    QToolButton *btnAtribuir_Origem_Compra = nullptr;
    QToolButton *btnAnalise_de_Credito = nullptr;
    QFrame *pnBtnAnalise_de_Credito = nullptr; // blinks while an analysis waits for the user
    vx::Timer tmPisca_Botao;

    // ---- Operations ----
    void Definir_Tipo_Terceiro_Padrao();
    bool Verificar_Analise_Credito_Pendente_Usuario();
    void Habilitar_Edicao_Terceiro(bool Habilitar);
    // Names beside the address, delivery third party, type, responsible, company; blinking.
    void Mostrar_Registro();
    // Reads the current row again from the server, where a sub-window saved it, and shows it.
    void Reler_Registro();
    // The type chosen in the type lookup (0 when none).
    int Tipo_Terceiro_Selecionado() const;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_MunicipioClick();
    void btnProcura_Terceiro_EntregaClick();
    void btnAnalise_de_CreditoClick();
    void btnImprimir_Etiqueta_EnderecamentoClick();
    void tmPisca_BotaoTimer();
    // The history page: its list, the history window (an entry or every entry of the root)
    // and the printed history.
    void Carregar_Historico_Financeiro();
    void btnIncluir_Editar_HistoricoClick();
    void dbgHistorico_FinanceiroDblClick();
    void btnImprimir_HistoricoClick();

private:
    void Reabrir_Terceiros(bool Novo_Registro);
    void Mostrar_Historico();
    void Abrir_Historico_Financeiro(int Entrada);
    void Regra_Toolbar_Historico();
    bool Terceiro_Atual() const;
    int ID_Terceiro_Atual() const;
    // The rights and current-row checks of a sub-window button, then the window through the
    // registry with before setting its fields; false when it was not opened.
    bool Abrir_Janela(const char *Classe, int Comportamento, const std::function<void(QWidget &)> &before);
    bool Validar_EMail(vx::DBEdit *Edit);
    void Enviar(const QString &Comando, const QList<QPair<QString, QString>> &Elementos);
    bool Confirmacao_Falhou_ = false;
    bool Azul_ = false;
};
