#pragma once
// "Cadastro de Ficha Técnica de Produtos": how the material a customer buys under one of its
// material codes is made, inspected, packed and priced (VD_Ficha_Tec_Cliente_Produto). The sheets
// of a programming customer are finalised and approved by management and the board before they
// are valid; the others are valid once saved. A saved change records its reason, and a change
// to an approved programming customer's sheet asks for a new finalisation.
//
// Inputs (also Qt properties of the same names, for openers through the registry): ID_Terceiro
// (below 1: the current user's pending approvals), ID_Produto and Codigo_do_Material_do_Cliente
// (the sheet to show first).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QHash>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmVD_Ficha_Tec_Cliente_Produto : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Ficha_Tec_Cliente_Produto(QWidget *owner = nullptr);
    ~TfrmVD_Ficha_Tec_Cliente_Produto() override;

    // ---- Public fields ----
    int ID_Terceiro = 0;
    int ID_Produto = 0;
    QString Codigo_do_Material_do_Cliente;

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Ficha_Tec_Cliente_Produto{QStringLiteral("cdsVD_Ficha_Tec_Cliente_Produto")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCQ_Tipo_Acabamento{QStringLiteral("cdsCQ_Tipo_Acabamento")};

    // ---- Components ----
    QWidget *tbsContinuacao = nullptr;
    QWidget *tbsPPAP = nullptr;
    QLineEdit *edtCliente = nullptr, *edtStatus = nullptr, *edtProduto = nullptr, *edtQualidade = nullptr, *edtEmbalagem = nullptr,
              *edtMateria_Prima = nullptr, *edtEmissao = nullptr, *edtAprovacao_Gerencia = nullptr, *edtAprovacao_Diretoria = nullptr;
    QToolButton *btnBuscar = nullptr, *btnBuscarQualidade = nullptr, *btnBuscarEmbalagem = nullptr,
                *btnBuscar_Materia_Prima_Cliente = nullptr, *btnMotivo_Alteracao = nullptr;
    vx::DBEdit *dbedtCodigo_Material_Cliente = nullptr, *dbedtCod_Materia_Prima_Cliente = nullptr, *dbedtPerc_Niobio_FT = nullptr;
    vx::DBLookupComboBox *dblkpCod_Tipo_Revestimento = nullptr, *dblkpID_Tipo_Acabamento = nullptr;
    vx::DBComboBox *cboPPAP_Pendente = nullptr, *cboPPAP_Nivel = nullptr;
    vx::DBDateEdit *dbdePPAP_Data_da_Submissao = nullptr;
    // The approval workflow: finalisation, each level's approval, reproval and return to the
    // author, and the choice of each level's approver.
    QPushButton *btnFinalizar = nullptr, *btnAprovGerencia = nullptr, *btnReprovar_Gerencia = nullptr, *btnRenegociar_Gerencia = nullptr,
                *btnAprovDiretoria = nullptr, *btnRenegociar_Diretoria = nullptr, *btnReprovar_Diretoria = nullptr;
    QToolButton *btnBuscar_Resp_Gerencia = nullptr, *btnBuscar_Resp_Diretoria = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void cdsVD_Ficha_Tec_Cliente_ProdutoAfterInsert();
    void cdsVD_Ficha_Tec_Cliente_ProdutoAfterEdit();
    void cdsVD_Ficha_Tec_Cliente_ProdutoAfterScroll();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnMotivo_AlteracaoClick();
    void btnBuscarClick();
    void btnBuscarQualidadeClick();
    void btnBuscarEmbalagemClick();
    void btnBuscar_Materia_Prima_ClienteClick();
    void dbedCodigo_Material_ClienteExit();
    void cboPPAP_PendenteChange();
    void DBGPadraoTitleClick(vx::Field *Column) override;
    void dbedPerc_Niobio_FTExit();
    void btnFinalizarClick();
    void btnAprovGerenciaClick();
    void btnAprovDiretoriaClick();
    void btnRenegociar_GerenciaClick();
    void btnRenegociar_DiretoriaClick();
    void btnReprovar_GerenciaClick();
    void btnReprovar_DiretoriaClick();
    void btnBuscar_Resp_GerenciaClick();
    void btnBuscar_Resp_DiretoriaClick();

    // ---- Routines other windows of the sheet share ----
    void Abrir_Fichas_Tecnicas();
    // Sends the sheet's status move; false, with the server's refusal shown, when refused.
    bool Atualizar_Status_Ficha_Tecnica(bool Desfazer_Aprovacao);

private:
    int ID_Tipo_Produto = 0;
    vx::Decimal Espessura_Prod_Atual, Largura_Prod_Atual, Comprimento_Prod_Atual;
    vx::Decimal Preco_Anterior;
    int ID_Responsavel_Gerencia = 0;
    int ID_Responsavel_Diretoria = 0;
    QString Motivo_Alteracao_Preco;
    bool Ativada = false;
    QHash<QString, QWidget *> Controles_; // the focus targets of the checks, by field

    void Carregar_Responsaveis_Padrao();
    void Carregar_Descricoes_Ficha_Tecnica();
    void Carregar_Dados_do_Produto(int ID);
    void Montar_Descricao_Material_FT();
    void Habilitar_Campos_de_Edicao(bool H);
    bool Validar_Ficha_Tecnica();
    bool Verificar_Embalagem_Informada();
    bool Verificar_Grupo_do_Produto(int ID_Grupo_Produto);
    bool Verificar_SubGrupo_do_Produto(int ID_SubGrupo_Produto);
    int Retornar_SubGrupo_da_Embalagem();
    int Retornar_SubGrupo_do_Produto();
    bool Verificar_Codigo_Material_Existente(const QString &Codigo);
    bool Verificar_Alteracao_Ficha_Tecnica() const;
    QString Solicitar_Motivo_Alteracao(const QString &Prefixo);
    void Gravar_Motivo_Alteracao();
    void Passos_Apos_Rolagem();
    void Habilitar_Botoes_Tramitacao();
    // The moves behind the buttons: finalise, approve (a level's status sent) or return.
    void Tramitar_Ficha_Tecnica(bool Aprovar, bool Finalizar);
    void Reprovar_Ficha_Tecnica(int Status);
    void Escolher_Aprovador(const char *Campo, QLineEdit *Caixa);
    QString Texto_Material_EMail() const;
    void Recusar(const QString &Mensagem, const char *Campo, QWidget *Pagina = nullptr);

    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    vx::Decimal Decimal(const char *nome) const;
    bool Editando_Registro() const;
    bool Inserindo() const;
    bool Cliente_de_Programacao() const;
};
