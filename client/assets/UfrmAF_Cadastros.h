#pragma once
// The fixed assets' small registers: departments of the current company on their cost centre,
// depreciation units, asset groups with their default rate, subgroups with their two accounts
// of the current company's chart, and the movement types. Their pickers and lookups are
// enabled only while a row is being inserted or altered.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

// What the five have in common: the controls that act only while editing.
class TfrmAF_Cadastro : public TfrmPadraoCadastro {
public:
    using TfrmPadraoCadastro::TfrmPadraoCadastro;
    void Navegar(bool Yesno) override;

protected:
    // The controls enabled while inserting or altering, disabled while browsing.
    std::vector<QWidget *> Controles_de_Edicao;
    // A "..." button of the row, acting only while editing.
    QPushButton *Botao_Procura(vx::FieldForm &linha, const char *nome, std::function<void()> acao);
    // A read-only edit of the row that shows a description.
    QLineEdit *Descricao(vx::FieldForm &linha, const char *nome, const char *rotulo);
};

class TfrmAF_Departamento : public TfrmAF_Cadastro {
public:
    explicit TfrmAF_Departamento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Departamento{QStringLiteral("cdsAF_Departamento")};
    QLineEdit *edtCentro_Custo = nullptr;
    QPushButton *btnCentro_Custo = nullptr;

    void btnCentro_CustoClick();

private:
    void Mostrar_Centro_Custo();
};

class TfrmAF_Unidade_Depreciacao : public TfrmAF_Cadastro {
public:
    explicit TfrmAF_Unidade_Depreciacao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Unidade_Depreciacao{QStringLiteral("cdsAF_Unidade_Depreciacao")};
};

class TfrmAF_Grupo_Ativo_Fixo : public TfrmAF_Cadastro {
public:
    explicit TfrmAF_Grupo_Ativo_Fixo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Grupo{QStringLiteral("cdsAF_Grupo")};
    vx::ClientDataSet cdsAF_Unidade_Depreciacao{QStringLiteral("cdsAF_Unidade_Depreciacao")};
};

class TfrmAF_SubGrupo_Ativo_Fixo : public TfrmAF_Cadastro {
public:
    explicit TfrmAF_SubGrupo_Ativo_Fixo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_SubGrupo{QStringLiteral("cdsAF_SubGrupo")};
    vx::ClientDataSet cdsAF_Grupo{QStringLiteral("cdsAF_Grupo")};
    QLineEdit *edtDescricao_Depreciacao = nullptr;
    QLineEdit *edtDescricao_Fundo_Depreciacao = nullptr;
    QPushButton *btnConta_Depreciacao = nullptr;
    QPushButton *btnConta_Fundo_Depreciacao = nullptr;

private:
    void Escolher_Conta(const QString &campo);
    void Mostrar_Contas();
};

class TfrmAF_Tipo_Movimento : public TfrmAF_Cadastro {
public:
    explicit TfrmAF_Tipo_Movimento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Tipo_Movimento{QStringLiteral("cdsAF_Tipo_Movimento")};
};
