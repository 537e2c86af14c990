#pragma once
// The users register ("entidades"): login, passwords, group, parent user, profile, default
// company, data-collector access and the links to a third party and a production resource;
// from it the per-company assignment windows, the profile picker, the copy of rights to
// another user and the data-collector login label.
//
// Passwords never come back from the server (a set one reads as a mask): the three password
// boxes show only what is typed during an edit, and a password is sent only when one was
// typed. The collector label can therefore print only a collector password typed and saved
// in this window since it was opened.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QByteArray>
#include <QHash>
#include <QString>


class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCA_Entidade : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Entidade(QWidget *owner = nullptr);

    // ---- Datasets ----
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};
    vx::ClientDataSet cdsCA_Grupo_Entidade{QStringLiteral("cdsCA_Grupo_Entidade")};
    vx::ClientDataSet cdsCA_Entidade_Pai{QStringLiteral("cdsCA_Entidade_Pai")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsPG_Empresa_Padrao{QStringLiteral("cdsPG_Empresa_Padrao")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};

    // ---- Components ----
    vx::DBEdit *dbedtID_Entidade = nullptr;
    vx::DBEdit *dbedtDescricao_Entidade = nullptr;
    vx::DBEdit *dbedtLogin_Entidade = nullptr;
    vx::DBEdit *dbedtSenha_Entidade = nullptr;
    vx::DBEdit *dbedtSenha_Impressao_Digital = nullptr;
    vx::DBEdit *dbedtSenha_Coletor_de_Dados = nullptr;
    vx::DBLookupComboBox *dblcEmpresa_Coletor = nullptr;
    QPushButton *btnImprimir_Etiqueta_Coletor = nullptr;
    vx::DBLookupComboBox *dblcGrupo_Entidade = nullptr;
    vx::DBLookupComboBox *dblcEntidade_Pai = nullptr;
    QLineEdit *edtTerceiro_Entidade = nullptr;
    QPushButton *btnTerceiro_Entidade = nullptr;
    vx::DBComboBox *dbcbPossui_Correio_Interno = nullptr;
    vx::DBComboBox *dbcbEntidade_Ativa = nullptr;
    vx::DBComboBox *dbcbAcesso_Via_WebSite = nullptr;
    vx::DBEdit *dbedtEndereco_EMail_Externo = nullptr;
    vx::DBLookupComboBox *dblcEmpresa_Padrao = nullptr;
    vx::DBLookupComboBox *dblcRecurso_Entidade = nullptr;
    QPushButton *btnCopiar_Direitos = nullptr;
    QLineEdit *edtDepartamento = nullptr;
    QLineEdit *edtTipo_Perfil = nullptr;
    QPushButton *btnTipo_Perfil = nullptr;
    QToolButton *btnRepresentantes_da_Entidade = nullptr;
    QToolButton *btnSubGrupos_de_Produto = nullptr;
    QToolButton *btnGrupos_de_Produto = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnTerceiro_EntidadeClick();
    void btnTipo_PerfilClick();
    void btnCopiar_DireitosClick();
    void btnRepresentantes_da_EntidadeClick();
    void btnGrupos_de_ProdutoClick();
    void btnSubGrupos_de_ProdutoClick();
    void btnImprimir_Etiqueta_ColetorClick();

    // The label text for one copy (before the closing CR LF each write adds).
    static QString Etiqueta_Coletor(const QString &Descricao, const QString &Login, const QString &Senha);

private:
    void Habilitar_Campos_Entidade(bool Habilitar);
    void Recarregar_Entidades(bool Novo_Registro);
    void Mostrar_Entidade();
    void Mostrar_Perfil();
    bool Regra_Email();
    template <class Janela>
    void Abrir_Vinculos();

    // Collector passwords typed and saved in this window, by user id: the only ones the
    // label can print, since the server keeps hashes.
    QHash<qint64, QString> senhasColetorSalvas_;
};
