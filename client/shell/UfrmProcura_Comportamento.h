#pragma once
// The pickers of the rights windows: a code and two texts as criteria, a filter button and
// a grid whose double click chooses. TfrmProcura_Cadastro is their common frame; each
// picker names its table, its columns and its public result.
//
//   TfrmProcura_Comportamento picker(this);
//   vx::showModal(picker);
//   const int escolhido = picker.ID_Comportamento; // 0: nothing was chosen

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
}

class TfrmProcura_Cadastro : public QDialog {
public:
    // One criterion text box: its component name, caption and the column it searches.
    struct Criterio_Texto {
        QString Nome;
        QString Legenda;
        QString Coluna;
    };
    struct Definicao {
        QString Nome_Janela;     // objectName
        QString Titulo;
        QString Tabela;
        QString Colunas;         // select list
        QString Coluna_Chave;
        QString Nome_Codigo;     // component name of the code box
        QString Legenda_Codigo;
        Criterio_Texto Texto1, Texto2;
        QString Ordem;           // ORDER BY column
    };

    vx::ClientDataSet cdsProcura{QStringLiteral("cdsProcura")};
    vx::DataSource dsProcura;
    QLineEdit *edtCodigo = nullptr;
    QLineEdit *edtTexto1 = nullptr;
    QLineEdit *edtTexto2 = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *DBGrid1 = nullptr;

    void btnFiltrarClick();
    void DBGrid1DblClick();

    // The select the picker sends for the criteria typed now ("" when none is filled).
    QString Sentenca_Filtro() const;

protected:
    TfrmProcura_Cadastro(QWidget *owner, Definicao definicao, const QString &provider);
    // The public result of the picker.
    virtual void Definir_Resultado(int chave) = 0;

    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString Sentenca_Inteira() const;

    Definicao def_;
};

// A LIKE condition matching the trimmed text anywhere in the column, the text's own % and
// _ matched as themselves.
QString Condicao_Contem(const QString &coluna, const QString &texto);

class TfrmProcura_Comportamento : public TfrmProcura_Cadastro {
public:
    explicit TfrmProcura_Comportamento(QWidget *owner = nullptr);
    int ID_Comportamento = 0;

protected:
    void Definir_Resultado(int chave) override { ID_Comportamento = chave; }
};
