#pragma once
// What the billing and the delivery address windows of a third party share: at most one
// address row per third party ("Incluir" only while it has none), the country, state and
// municipality codes set through the municipality search with their names beside them, and
// the copy of the third party to the company's other branches after every save or delete.
//
// Input of both windows: ID_Terceiro (also the property of that name, read when shown).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QList>

class QLineEdit;
class QPushButton;

class TfrmPG_Terceiro_Endereco : public TfrmPadraoCadastro {
public:
    int ID_Terceiro = 0;

    // Each reduced to the one row whose name is shown beside the codes.
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::ClientDataSet cdsPG_Municipio{QStringLiteral("cdsPG_Municipio")};

    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtNome_Estado = nullptr;
    QLineEdit *edtNome_Municipio = nullptr;
    QPushButton *btnProcura_Municipio = nullptr;

    void FormShow() override;
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_MunicipioClick();
    // Reloads the three names from the codes of the current row (an empty code counts as 0).
    void Carregar_Nomes();

protected:
    // Provider: the table's provider; Sentenca: its select of one third party ("%1");
    // Sufixo names the columns ("Cobranca": Endereco_Cobranca, ID_Pais_Cobranca …).
    TfrmPG_Terceiro_Endereco(QWidget *owner, const QString &Provider, const QString &Sentenca, const QString &Sufixo);

    // The key and the address block, from the street to the country, in the dataset's order.
    void Campos_Endereco(vx::FieldForm &form, bool Mascara_CEP);
    // The contact block and the date of the last change, closing the dataset's fields.
    void Campos_Contato(vx::FieldForm &form, bool Obrigatorio, const QString &Mascara_Telefone);
    // Ends the creation: the empty select of third party 0 and the base creation.
    void Abrir_Endereco();
    // The municipality search and the controls the descendant lists are usable only while
    // editing.
    void Habilitar_Edicao(bool Ativar);
    // The branch copy request, under the wait window.
    void Copiar_para_Filiais(int Terceiro);
    QString Sentenca_do_Terceiro(int Terceiro) const;
    QString Coluna(const char *Nome) const;

    QList<QWidget *> Controles_de_Edicao;
    bool Ocultar_Tabela = false;

private:
    QString Provider_;
    QString Sentenca_;
    QString Sufixo_;
};
