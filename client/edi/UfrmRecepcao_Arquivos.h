#pragma once
// Reception of the delivery schedules (RND 001) four customers leave in their download folders:
// the user picks files, each is checked against the customer's CNPJ root, read into the
// reception report's memory tables and printed. Nothing is stored or sent to the server, and
// the files are left as they are. One class serves the four customers through a table.

#include "client/edi/UrptRecebimento_Eletronico_Arquivos.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// What sets one customer's window apart.
struct Cliente_Recepcao {
    enum Regras { Padrao, Rovadi, Didado };
    const char *Classe;       // the registered class name
    const char *Titulo;       // window caption
    const char *Cliente;      // settings keys Pasta_Recepcao_<Cliente>, Raiz_CNPJ_<Cliente>
    const char *Raiz_Padrao;  // CNPJ root when the setting is missing
    const char *Nome;         // in the refusal message
    Regras Regra;
};

class TfrmRecepcao_Arquivos : public QDialog {
public:
    TfrmRecepcao_Arquivos(const Cliente_Recepcao &Cliente, QWidget *owner = nullptr);

    QString Path_Arquivos_Recepcao_Eletronica; // the download folder followed by a mask
    QString Raiz_CNPJ;                          // the customer's CNPJ root

    QPushButton *btnSelecionar_Arquivos = nullptr;
    QPushButton *btnProcessar_Arquivos = nullptr;
    QLabel *stxtNome_Arquivo = nullptr;
    QListWidget *lboxLista_Arquivos = nullptr;
    QLabel *stxtArquivoNdeN = nullptr;
    QProgressBar *pgrsTotalArquivos = nullptr;
    QLabel *stxtNome_Arquivo_Processado = nullptr;

    void btnSelecionar_ArquivosClick();
    void btnProcessar_ArquivosClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Entrega {
        QString Dt_Entr, Hr_Entr, Dt_Ini, ID_Programacao, ID_Programacao_Atual;
        qint64 Qtd_Entr = 0;
    };

    // Answers whether the file was printed.
    bool Processar_Arquivo(const QString &Arquivo);
    void Interpretar_Linha();
    void Interpretar_Registro_ITP();
    void Interpretar_Registro_PE1();
    void Interpretar_Registro_PE2();
    void Interpretar_Registro_PE3();
    void Interpretar_Registro_PE5();
    void Interpretar_Registro_PE6();
    void Interpretar_Registro_FTP();
    void Gravar_Registro_Interpretacao();
    void Gravar_Item_Interpretacao();
    void Transferir_Itens_para_Relatorio();
    void Limpar_Campos_Registro();
    void Limpar_Campos_Itens();
    void Mostrar_Processamento(bool Visivel);
    // A YYMMDD field of sLinha as dd/mm/yy into Campo, by the date rule (Rovadi: Estrito, every
    // pair not "00"); false when the field was left as it was.
    bool Ler_Data(const QString &Campo, int Inicio, bool Estrito);

    const Cliente_Recepcao &Cliente_;
    std::unique_ptr<TrptRecebimento_Eletronico_Arquivos> rpt_Recebimento;
    QString Nome_do_Arquivo;
    QString sLinha;
    int sTotal_Registros = 0;
    int sRegistro_Atual = 1;
    int ID_Interpretacao = 0;
    bool Item_Aberto = false; // a PE1 read whose summary row is not written yet
    // The working record by column of the summary row; the transmission header is kept
    // across files, the rest cleared per file and after each summary row.
    QHash<QString, QVariant> Cabecalho_;
    QHash<QString, QVariant> Registro_;
    Entrega Itens_[7];
};
