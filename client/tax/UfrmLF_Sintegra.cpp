/*
 * Produces the Sintegra text file of the current company for a period, from the rows of the
 * merchandise book. The button's handler checks the parameters, opens the book and calls
 * Gerar_Arquivo, which turns the rows into plain structures, feeds them to a Registros_Sintegra
 * and appends the resulting lines to one temporary file per record type. These are joined in the
 * order of kTipos into the output, which is committed last. Failures in that run travel as
 * exceptions to the handler. The Sentenca_ methods build the selects whose column names the
 * conversion helpers read.
 */
#include "client/tax/UfrmLF_Sintegra.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Encoding.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The record types in the layout's order; 74 only with the inventory.
const char *const kTipos[] = {"10", "11", "50", "51", "54", "70", "74", "75", "90"};
// The counters shown, written or not.
const char *const kTipos_Totalizados[] = {"10", "11", "50", "51", "53", "54", "55", "60", "61", "70", "71", "74", "75", "90"};

// These three read a column of the dataset's current row by name. The name has to be in the select
// the dataset was opened with; the compiler cannot check that, so a column renamed in a Sentenca_
// method must be renamed in the helpers below too.
QString Texto_Campo(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }
vx::Decimal Valor_Campo(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asDecimal(); }
qint64 Inteiro_Campo(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asInteger(); }

// One temporary file per record type, beside each other in the system folder; the lines of
// each type are appended as the run writes them, and joined at the end. Whatever happens, the
// files go with this object.
class Arquivos_Temporarios {
public:
    // Opens one file per type, named prefix plus type: the prefix "Sintegra" and type 50 give
    // Sintegra50.Tmp. Type 74 has no file without the inventory, so the flag must agree with
    // whether inventory records are generated: lines of a type without a file never reach the
    // output.
    Arquivos_Temporarios(const QString &Prefixo, bool Inventario)
    {
        for (const char *Tipo : kTipos) {
            if (!Inventario && qstrcmp(Tipo, "74") == 0)
                continue;
            auto f = std::make_unique<QFile>(Prefixo + QLatin1String(Tipo) + QStringLiteral(".Tmp"));
            // Truncate empties a file left behind by an earlier run, so old lines cannot mix with
            // the new ones.
            const bool Aberto = f->open(QIODevice::WriteOnly | QIODevice::Truncate);
            // Stored before the result is tested, so that Remover also covers the file that failed
            // to open.
            Arquivos_.push_back({QLatin1String(Tipo), std::move(f), 0});
            // A file that cannot be created takes the ones created before it along.
            if (!Aberto) {
                // The message is taken first because Remover destroys the QFile that holds the
                // error. Remover is called by hand because C++ does not run the destructor of an
                // object whose constructor throws.
                const QString Erro = Mensagem(*Arquivos_.back().Arquivo);
                Remover();
                throw std::runtime_error(Erro.toStdString());
            }
        }
    }
    ~Arquivos_Temporarios() { Remover(); }
    // Not copyable: a second owner would remove the files while the first still used them.
    Arquivos_Temporarios(const Arquivos_Temporarios &) = delete;
    Arquivos_Temporarios &operator=(const Arquivos_Temporarios &) = delete;

    // Appends the lines the records wrote since the last call.
    void Gravar(const Registros_Sintegra &Registros)
    {
        // Registros keeps the full list of lines of each type, and Gravadas remembers how many are
        // already on disk. With 3 written and 5 in the list, indexes 3 and 4 are appended. This
        // relies on lines being added at the end of a list and not changed afterwards.
        for (Temporario &t : Arquivos_) {
            const QStringList Linhas = Registros.Linhas(t.Tipo);
            for (qsizetype i = t.Gravadas; i < Linhas.size(); ++i) {
                // Windows-1252 uses one byte per character, so a record keeps its length in
                // characters as its length in bytes. Unir decodes with the same charset; the two
                // must change together.
                const QByteArray Bytes = vx::encode(Linhas.at(i), vx::Charset::Windows1252) + QByteArrayLiteral("\r\n");
                // A partial write counts as a failure too, such as when the disk is full; the
                // exception ends the run.
                if (t.Arquivo->write(Bytes) != Bytes.size())
                    falhar(*t.Arquivo);
            }
            // Moved forward once all the new lines are written, so the next call starts right
            // after them.
            t.Gravadas = Linhas.size();
        }
    }

    // Every line of the temporary files, in the layout's order, into the output.
    void Unir(vx::TextFileOutput &Saida)
    {
        for (Temporario &t : Arquivos_) {
            // Closing flushes what is still buffered, and reopening starts reading at the first
            // byte. No more lines can be appended after this, so Unir comes after the last Gravar.
            t.Arquivo->close();
            if (!t.Arquivo->open(QIODevice::ReadOnly))
                falhar(*t.Arquivo);
            while (!t.Arquivo->atEnd()) {
                QByteArray Linha = t.Arquivo->readLine();
                // The files are opened without text translation, so the CR LF added by Gravar is
                // still there. Line feed goes first, then carriage return, and writeLine receives
                // the bare text.
                if (Linha.endsWith('\n'))
                    Linha.chop(1);
                if (Linha.endsWith('\r'))
                    Linha.chop(1);
                Saida.writeLine(vx::decode(Linha, vx::Charset::Windows1252));
            }
            t.Arquivo->close();
        }
    }

private:
    // One type's file and progress. The QFile is held by pointer because it can be neither copied
    // nor moved, while the vector has to move its elements as it grows.
    struct Temporario {
        QString Tipo;
        std::unique_ptr<QFile> Arquivo;
        qsizetype Gravadas;
    };
    // Reads errorString from the file itself, so it must be called before another operation on
    // that file replaces the error.
    static QString Mensagem(const QFile &f)
    {
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
    }
    [[noreturn]] static void falhar(const QFile &f) { throw std::runtime_error(Mensagem(f).toStdString()); }
    // Closes and deletes the files, then empties the list. A second call finds nothing to do,
    // which lets the constructor and the destructor share it.
    void Remover()
    {
        for (Temporario &t : Arquivos_) {
            t.Arquivo->close();
            t.Arquivo->remove();
        }
        Arquivos_.clear();
    }
    std::vector<Temporario> Arquivos_;
};

// Copies the current book row into a plain structure, so the values outlive the move to the next
// row; Gerar_Arquivo keeps the first row this way until the end of the run. Codes that are
// compared or printed as codes are trimmed: a document type padded with blanks would fail the
// tests against "E" and "S".
Linha_Livro_Sintegra Linha_do_Livro(const vx::ClientDataSet &ds)
{
    Linha_Livro_Sintegra l;
    l.Serie_Documento = Texto_Campo(ds, "Serie_Documento");
    l.Numero_Documento = Inteiro_Campo(ds, "Numero_Documento");
    l.Tipo_de_Documento = Texto_Campo(ds, "Tipo_de_Documento").trimmed();
    l.CFOP_NF = Texto_Campo(ds, "CFOP_NF").trimmed();
    l.Data_de_Entrada_ou_Saida = ds.fieldByName(QStringLiteral("Data_de_Entrada_ou_Saida"))->asDateTime().date();
    l.Aliquota_ICMS = Valor_Campo(ds, "Aliquota_ICMS");
    l.Valor_Total_NF = Valor_Campo(ds, "Valor_Total_NF");
    l.ICMS_Base = Valor_Campo(ds, "ICMS_Base");
    l.ICMS_Valor = Valor_Campo(ds, "ICMS_Valor");
    l.ICMS_Isento = Valor_Campo(ds, "ICMS_Isento");
    l.ICMS_Outros = Valor_Campo(ds, "ICMS_Outros");
    l.IPI_Base = Valor_Campo(ds, "IPI_Base");
    l.IPI_Valor = Valor_Campo(ds, "IPI_Valor");
    l.IPI_Isento = Valor_Campo(ds, "IPI_Isento");
    l.IPI_Outros = Valor_Campo(ds, "IPI_Outros");
    l.NF_Serie = Texto_Campo(ds, "NF_Serie");
    // In extended mode this may be the duplicate's number: the second half of the union publishes
    // NF_Numero_Duplicacao under this name.
    l.NF_Numero = Inteiro_Campo(ds, "NF_Numero");
    l.ID_Status_Mercadoria = int(Inteiro_Campo(ds, "ID_Status_Mercadoria"));
    l.ID_Terceiro = Inteiro_Campo(ds, "ID_Terceiro");
    l.ID_Entrada_Saida = Inteiro_Campo(ds, "ID_Entrada_Saida");
    l.Alternativo_ICMS_Base = Valor_Campo(ds, "Alternativo_ICMS_Base");
    l.Alternativo_ICMS_Valor = Valor_Campo(ds, "Alternativo_ICMS_Valor");
    l.Alternativo_IPI_Base = Valor_Campo(ds, "Alternativo_IPI_Base");
    l.Alternativo_IPI_Valor = Valor_Campo(ds, "Alternativo_IPI_Valor");
    l.CNPJ_Empresa = Texto_Campo(ds, "CNPJ_Empresa");
    l.Inscricao_Estadual_Empresa = Texto_Campo(ds, "Inscricao_Estadual_Empresa");
    l.Razao_Social_Empresa = Texto_Campo(ds, "Razao_Social_Empresa");
    l.Endereco_Empresa = Texto_Campo(ds, "Endereco_Empresa");
    l.Numero_Empresa = Texto_Campo(ds, "Numero_Empresa");
    l.Complemento_Empresa = Texto_Campo(ds, "Complemento_Empresa");
    l.Bairro_Empresa = Texto_Campo(ds, "Bairro_Empresa");
    l.CEP_Empresa = Texto_Campo(ds, "CEP_Empresa");
    l.Nome_Municipio = Texto_Campo(ds, "Nome_Municipio");
    l.Sigla_Estado = Texto_Campo(ds, "Sigla_Estado").trimmed();
    l.CNPJ_CPF_Terceiro = Texto_Campo(ds, "CNPJ_CPF_Terceiro");
    l.Inscricao_Estadual_Terceiro = Texto_Campo(ds, "Inscricao_Estadual_Terceiro");
    l.Sigla_Estado_Terceiro = Texto_Campo(ds, "Sigla_Estado_Terceiro").trimmed();
    return l;
}

// Works for entries and exits alike, because both selects of Sentenca_Itens_Documento rename their
// columns to the names read here.
Item_Documento_Sintegra Item_do_Documento(const vx::ClientDataSet &ds)
{
    Item_Documento_Sintegra i;
    i.Quantidade_do_Item = Valor_Campo(ds, "Quantidade_do_Item");
    i.Valor_do_Item = Valor_Campo(ds, "Valor_do_Item");
    i.ICMS_Valor_do_Item = Valor_Campo(ds, "ICMS_Valor_do_Item");
    i.ICMS_Base_do_Item = Valor_Campo(ds, "ICMS_Base_do_Item");
    i.ICMS_Isento_do_Item = Valor_Campo(ds, "ICMS_Isento_do_Item");
    i.ICMS_Outros_do_Item = Valor_Campo(ds, "ICMS_Outros_do_Item");
    i.ICMS_Aliquota_do_Item = Valor_Campo(ds, "ICMS_Aliquota_do_Item");
    i.IPI_Valor_do_Item = Valor_Campo(ds, "IPI_Valor_do_Item");
    i.IPI_Base_do_Item = Valor_Campo(ds, "IPI_Base_do_Item");
    i.IPI_Aliquota_do_Item = Valor_Campo(ds, "IPI_Aliquota_do_Item");
    i.IPI_Isentos_do_Item = Valor_Campo(ds, "IPI_Isentos_do_Item");
    i.IPI_Outros_do_Item = Valor_Campo(ds, "IPI_Outros_do_Item");
    i.Descricao_do_Item = Texto_Campo(ds, "Descricao_do_Item");
    i.Codigo_Unidade = Texto_Campo(ds, "Codigo_Unidade").trimmed();
    // The classification goes out without its dots: "7208.51.00" becomes "72085100". The select
    // supplies eight zeros when the product has none.
    i.Classificacao_Fiscal_do_Item = Texto_Campo(ds, "Classificacao_Fiscal_do_Item").remove(QLatin1Char('.')).trimmed();
    return i;
}

// Copies one stock row. The owner's data (Proprietario) comes from the lot, the holder's
// (Possuidor) from the stock row itself; both are kept, since they may be different parties.
Linha_Inventario_Sintegra Linha_do_Inventario(const vx::ClientDataSet &ds)
{
    Linha_Inventario_Sintegra l;
    l.Data_Inventario = ds.fieldByName(QStringLiteral("Data_Inventario"))->asDateTime().date();
    // The lot number is the series followed by six digits: series "A" and lot 123 give "A000123".
    // A longer number keeps its last six digits, so 1234567 gives "234567" after the series.
    l.Numero_do_Lote = Texto_Campo(ds, "Serie_Lote").trimmed() + QString::number(Inteiro_Campo(ds, "ID_Lote")).rightJustified(6, QLatin1Char('0')).right(6);
    l.Quantidade = Valor_Campo(ds, "Quantidade");
    l.Valor_do_Produto = Valor_Campo(ds, "Valor_do_Produto");
    l.CNPJ_CPF_Proprietario = Texto_Campo(ds, "CNPJ_CPF_Proprietario");
    l.Inscricao_Estadual_Proprietario = Texto_Campo(ds, "Inscricao_Estadual_Proprietario");
    l.Sigla_Estado_Proprietario = Texto_Campo(ds, "Sigla_Estado_Proprietario").trimmed();
    l.Classificacao_Fiscal_do_Item = Texto_Campo(ds, "Classificacao_Fiscal_do_Item").remove(QLatin1Char('.')).trimmed();
    l.Descricao_Lote = Texto_Campo(ds, "Descricao_Lote");
    l.Codigo_Unidade = Texto_Campo(ds, "Codigo_Unidade").trimmed();
    l.Proprietario_Lote = Inteiro_Campo(ds, "Proprietario_Lote");
    l.ID_Terceiro_Atual = Inteiro_Campo(ds, "ID_Terceiro_Atual");
    l.CNPJ_CPF_Possuidor = Texto_Campo(ds, "CNPJ_CPF_Possuidor");
    l.Inscricao_Estadual_Possuidor = Texto_Campo(ds, "Inscricao_Estadual_Possuidor");
    l.Sigla_Estado_Possuidor = Texto_Campo(ds, "Sigla_Estado_Possuidor").trimmed();
    return l;
}

} // namespace

// Builds the window and wires its events, but runs no query of its own: the responsible person and
// the states are loaded by showEvent. The datasets are bound to their providers here and receive
// their selects when they are opened.
TfrmLF_Sintegra::TfrmLF_Sintegra(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Sintegra"));
    setWindowTitle(QStringLiteral("Geração Arquivo Sintegra"));
    cdsLF_Mercadoria.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"));
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    // Shares the provider of the book but is a dataset of its own, so the inventory can stay open
    // while the book is being walked.
    cdsInventario.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"));
    cdsPG_Estado.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"));

    vx::FormBuilder form(this);
    {
        auto g = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a Ser Gerado"));
        fneArquivo_a_Ser_Gerado = g.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a Ser Gerado"));
        fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Arquivo de Geração do Sintegra"), QStringLiteral("Txt"),
                                             QStringLiteral("Arquivo TXT (*.TXT)"));
        // The path is kept in Caminho_do_Arquivo as it changes; the check and the generation read
        // that field, not the widget.
        fneArquivo_a_Ser_Gerado->onChange = [this](const QString &texto) { Caminho_do_Arquivo = texto; };
    }
    {
        auto g = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período à Processar"));
        auto linha = g.row();
        edtData_Inicial = linha.add(QStringLiteral("edtData_Inicial"), new vx::DBDateEdit(), QStringLiteral("Data Inicial para Processamento"));
        linha.label(QStringLiteral("lblAte"), QStringLiteral("até"));
        edtData_Final = linha.add(QStringLiteral("edtData_Final"), new vx::DBDateEdit(), QStringLiteral("Data Final para Processamento"));
        edtData_Inicial->setToolTip(QStringLiteral("Data Inicial para Processamento"));
        edtData_Final->setToolTip(QStringLiteral("Data Final para Processamento"));
        linha.stretch();
    }
    {
        auto opcoes = form.row();
        cbLivro_Fiscal_Meios_Magneticos =
            opcoes.add(QStringLiteral("cbLivro_Fiscal_Meios_Magneticos"), new QCheckBox(QStringLiteral("Livro Fiscal por Meios Magnéticos")));
        cbOperacoes_InterEstaduais =
            opcoes.add(QStringLiteral("cbOperacoes_InterEstaduais"), new QCheckBox(QStringLiteral("Operações Interestaduais")));
        opcoes.stretch();
    }
    {
        auto g = form.group(QStringLiteral("gbPrimeira_Apresentacao"), QStringLiteral("Primeira Apresentação?"));
        auto linha = g.row();
        rbPrimeira_Apresentacao_Sim = linha.add(QStringLiteral("rbPrimeira_Apresentacao_Sim"), new QRadioButton(QStringLiteral("Sim")));
        rbPrimeira_Apresentacao_Nao = linha.add(QStringLiteral("rbPrimeira_Apresentacao_Nao"), new QRadioButton(QStringLiteral("Não")));
        linha.stretch();
    }
    {
        auto g = form.group(QStringLiteral("gbInterEstaduais"), QStringLiteral("Operações Interestaduais"));
        RxLEdtPG_Estado = g.field(QStringLiteral("UF"), QStringLiteral("RxLEdtPG_Estado"), new vx::DBLookupComboBox);
        RxLEdtPG_Estado->setListSource(&cdsPG_Estado);
        RxLEdtPG_Estado->setLookupField(QStringLiteral("Codigo_Estado"));
        RxLEdtPG_Estado->setLookupDisplay(QStringLiteral("Sigla_Estado"));
        RxLEdtPG_Estado->onChange = [this] { RxLEdtPG_EstadoExit(); };
    }
    {
        auto linha = form.row();
        cbProcessar_Registro_de_Inventario = linha.add(QStringLiteral("cbProcessar_Registro_de_Inventario"),
                                                       new QCheckBox(QStringLiteral("Processar Registro 74 - Inventário")));
        edtData_Inventario = linha.field(QStringLiteral("Data do Inventário"), QStringLiteral("edtData_Inventario"), new vx::DBDateEdit());
        // Disabled until the inventory box is ticked, matching the unticked state the check box
        // starts in.
        edtData_Inventario->setEnabled(false);
        linha.stretch();
    }
    {
        auto g = form.group(QStringLiteral("gbFinalidade_do_Arquivo"), QStringLiteral("Finalidade do Arquivo"));
        cboxFinalidade_do_Arquivo = g.add(QStringLiteral("cboxFinalidade_do_Arquivo"), new QComboBox, QStringLiteral("Finalidade do Arquivo"));
        cboxFinalidade_do_Arquivo->addItems({QStringLiteral("Normal"), QStringLiteral("Retificação Total do Arquivo"),
                                             QStringLiteral("Retificação Aditiva do Arquivo"), QStringLiteral("Dezfazimento")});
        // No purpose is preselected: the index stays at -1 until the user chooses, and
        // Verificar_Parametros refuses a negative index.
        cboxFinalidade_do_Arquivo->setCurrentIndex(-1);
    }
    {
        auto g = form.group(QStringLiteral("gbInformacoes_Complementares"), QStringLiteral("Informações  Complementares"));
        edtResponsavel = g.field(QStringLiteral("Nome do Responsável"), QStringLiteral("edtResponsavel"), new QLineEdit);
        edtTelefone_Contato = g.field(QStringLiteral("Nº de Telefone p/ Contato"), QStringLiteral("edtTelefone_Contato"), new QLineEdit);
        edtMarca_Modelo_Equipamento =
            g.field(QStringLiteral("Marca/Modelo do Equipamento"), QStringLiteral("edtMarca_Modelo_Equipamento"), new QLineEdit);
    }
    {
        auto g = form.group(QStringLiteral("panTotalizadores"), QString());
        // Five counters a line, the total after the last.
        std::optional<vx::FormBuilder> linha;
        int n = 0;
        for (const char *Tipo : kTipos_Totalizados) {
            // A new row starts at counters 0, 5 and 10. The 14 types fill rows of 5, 5 and 4, and
            // the grand total takes the last place of the third row. The optional is replaced each
            // time, so it always holds the current row after the first pass.
            if (n++ % 5 == 0)
                linha.emplace(g.row());
            const QString t = QLatin1String(Tipo);
            // The record type is the key by which Atualizar_Totalizadores asks for the count and
            // finds the label.
            lblTotal_Tipo.insert(t, linha->label(QStringLiteral("lblTotal_Tipo_") + t, QStringLiteral("Total do Tipo %1 :").arg(t)));
        }
        lblTotal_Geral = linha->label(QStringLiteral("lblTotal_Geral"), QStringLiteral("Total                  :"));
        lblProcessamento = g.label(QStringLiteral("lblProcessamento"), QStringLiteral("Processando Registro Tipo"));
        pbProcessamento_Sintegra = g.add(QStringLiteral("pbProcessamento_Sintegra"), new QProgressBar);
    }
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar_Sintegra = botoes.button(QStringLiteral("btnProcessar_Sintegra"), QStringLiteral("Processar"), [this] { btnProcessar_SintegraClick(); });

    // The groups are found by object name, so these strings must match the ones passed to
    // form.group above. findChild returns null for an unknown name, and the next lines would
    // dereference it.
    gbPrimeira_Apresentacao = findChild<QGroupBox *>(QStringLiteral("gbPrimeira_Apresentacao"));
    gbInterEstaduais = findChild<QGroupBox *>(QStringLiteral("gbInterEstaduais"));
    gbPrimeira_Apresentacao->setVisible(false);
    gbInterEstaduais->setVisible(false);
    // QCheckBox emits clicked for the user's action but not for setChecked. The handlers can
    // therefore untick each other's box without calling one another in a loop, but must carry out
    // the consequences themselves.
    connect(cbLivro_Fiscal_Meios_Magneticos, &QCheckBox::clicked, this, [this] { cbLivro_Fiscal_Meios_MagneticosClick(); });
    connect(cbOperacoes_InterEstaduais, &QCheckBox::clicked, this, [this] { cbOperacoes_InterEstaduaisClick(); });
    connect(cbProcessar_Registro_de_Inventario, &QCheckBox::clicked, this, [this] { cbProcessar_Registro_de_InventarioClick(); });
}

// Loads the initial data on the first showing. Mostrado_ stops later showings from overwriting a
// responsible person the user has typed or resetting the list of states.
void TfrmLF_Sintegra::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Mostrado_)
        return;
    Mostrado_ = true;
    edtResponsavel->setText(
        Select_Generico_Valor_SLF(QStringLiteral("Select Nome_do_Socio_Responsavel From PG_Empresa Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual))
            .trimmed());
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select Codigo_Estado, Sigla_Estado From PG_Estado Where ID_Pais = 55 and Codigo_Estado <> 99"
                                                " Order By Sigla_Estado"));
}

// The two kinds of file exclude each other, and ticking one unticks the other.
void TfrmLF_Sintegra::cbLivro_Fiscal_Meios_MagneticosClick()
{
    if (cbLivro_Fiscal_Meios_Magneticos->isChecked() && cbOperacoes_InterEstaduais->isChecked()) {
        cbOperacoes_InterEstaduais->setChecked(false);
        // Called by hand because setChecked does not emit clicked. Without it the state group
        // would stay visible and the old state condition would still restrict the select.
        cbOperacoes_InterEstaduaisClick();
    }
    gbPrimeira_Apresentacao->setVisible(cbLivro_Fiscal_Meios_Magneticos->isChecked());
}

// The counterpart of cbLivro_Fiscal_Meios_MagneticosClick. Unticking the other box only requires
// hiding its group here, as that choice leaves no condition behind.
void TfrmLF_Sintegra::cbOperacoes_InterEstaduaisClick()
{
    const bool Marcado = cbOperacoes_InterEstaduais->isChecked();
    if (Marcado && cbLivro_Fiscal_Meios_Magneticos->isChecked()) {
        cbLivro_Fiscal_Meios_Magneticos->setChecked(false);
        gbPrimeira_Apresentacao->setVisible(false);
    }
    gbInterEstaduais->setVisible(Marcado);
    if (!Marcado) {
        // Cleared: the file covers every state again.
        RxLEdtPG_Estado->setKeyValue(vx::Value());
        // Cleared explicitly, because RxLEdtPG_EstadoExit ignores an empty state and would leave
        // the former condition in place.
        Operacoes_Interestaduais.clear();
    }
}

void TfrmLF_Sintegra::cbProcessar_Registro_de_InventarioClick()
{
    edtData_Inventario->setEnabled(cbProcessar_Registro_de_Inventario->isChecked());
    // The date is wiped along with the tick, so ticking again requires a new date instead of
    // reusing a forgotten one.
    if (!cbProcessar_Registro_de_Inventario->isChecked())
        edtData_Inventario->clearDate();
}

void TfrmLF_Sintegra::RxLEdtPG_EstadoExit()
{
    // Leaving the state empty keeps the previous condition.
    if (RxLEdtPG_Estado->isEmptyValue())
        return;
    // Stored as a ready SQL condition on alias A of Sentenca_Livro_Fiscal: state code 35 gives
    // "A.Codigo_Estado_LF = 35". A change of that alias has to be repeated here.
    Operacoes_Interestaduais = QStringLiteral("A.Codigo_Estado_LF = %1").arg(vx::sqlNumber(RxLEdtPG_Estado->keyValue().toInt()));
}

// Stops at the first missing parameter, shows its message and returns false, so the user sees one
// message at a time. Gerar_Arquivo does not repeat these checks and relies on them, for instance
// on a purpose having been chosen.
bool TfrmLF_Sintegra::Verificar_Parametros()
{
    auto recusar = [](const QString &mensagem) {
        vx::information(mensagem);
        return false;
    };
    if (Caminho_do_Arquivo.trimmed().isEmpty())
        return recusar(QStringLiteral("Necessário Informar o Nome do Arquivo a Ser Gerado"));
    if (cboxFinalidade_do_Arquivo->currentIndex() < 0)
        return recusar(QStringLiteral("Obrigatório Informar a Finalidade do Arquivo"));
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty())
        return recusar(QStringLiteral("Necessário Informar o Período a Ser Processado"));
    if (!Verificar_Ano_Contabil_Disponivel(edtData_Inicial->date().year()) || !Verificar_Ano_Contabil_Disponivel(edtData_Final->date().year()))
        return recusar(QStringLiteral("Ano da Contabilidade não disponível"));
    if (edtResponsavel->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório Informar o Responsável"));
    if (edtTelefone_Contato->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Necessário Informar o Telefone para Contato"));
    if (edtMarca_Modelo_Equipamento->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório Informar a Marca/Modelo do Equipamento"));
    // At least one kind must be ticked; the click handlers take care that it is not both.
    if (!cbLivro_Fiscal_Meios_Magneticos->isChecked() && !cbOperacoes_InterEstaduais->isChecked())
        return recusar(QStringLiteral("Necessário Selecionar \rLivro Fiscal por Meios Magnéticos ou \rOperações InterEstaduais"));
    if (cbLivro_Fiscal_Meios_Magneticos->isChecked() && !rbPrimeira_Apresentacao_Sim->isChecked() && !rbPrimeira_Apresentacao_Nao->isChecked())
        return recusar(QStringLiteral("Necessário Informar o Tipo de Apresentação em Livros Fiscais por Meios Magnéticos"));
    if (cbOperacoes_InterEstaduais->isChecked() && RxLEdtPG_Estado->displayValue().trimmed().isEmpty())
        return recusar(QStringLiteral("Necessário Selecionar o Estado em Operações Interestaduais"));
    // An empty date would seek the stock of November 1899.
    if (cbProcessar_Registro_de_Inventario->isChecked() && edtData_Inventario->isEmpty())
        return recusar(QStringLiteral("Necessário Informar a Data do Inventário"));
    return true;
}

// Runs the whole job. The window stays open with its fields intact when a parameter is missing,
// the period has no rows or the generation fails, and closes with accept after success.
void TfrmLF_Sintegra::btnProcessar_SintegraClick()
{
    if (!Verificar_Parametros())
        return;
    const bool Modo_Estendido =
        frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Livros_Fiscais_Modo_Estendido, false);
    Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_Livro_Fiscal(frmMain->Empresa_Atual, edtData_Inicial->date(), edtData_Final->date(),
                                                           Operacoes_Interestaduais, Modo_Estendido));
    // Gerar_Arquivo depends on this test: it reads the first row without checking that there is
    // one.
    if (cdsLF_Mercadoria.isEmpty()) {
        vx::information(QStringLiteral("Não Existem Dados à Serem Processados"));
        return;
    }
    // Atualizar_Totalizadores processes pending events during the run, so the button is disabled
    // for its duration and enabled again on both ways out.
    btnProcessar_Sintegra->setEnabled(false);
    try {
        Gerar_Arquivo(Modo_Estendido);
    } catch (...) {
        // The temporary files are gone by now, and an earlier output stays as it was.
        btnProcessar_Sintegra->setEnabled(true);
        vx::warning(vx::currentExceptionText());
        return;
    }
    btnProcessar_Sintegra->setEnabled(true);
    vx::information(QStringLiteral("Geração do Arquivo Sintegra Concluída"));
    accept();
}

// Generates all records and then writes the output. The order matters: the header comes from the
// first row, each book row is loaded before its records are generated, the inventory follows the
// book, and record 90 closes the run. An exception at any step destroys Temporarios, and with it
// the temporary files, on the way to the handler.
void TfrmLF_Sintegra::Gerar_Arquivo(bool Modo_Estendido)
{
    Dados_Arquivo_Sintegra Dados;
    Dados.Data_Inicial = edtData_Inicial->date();
    Dados.Data_Final = edtData_Final->date();
    // "Dezfazimento", the fourth purpose, is code 5.
    const int Finalidade = cboxFinalidade_do_Arquivo->currentIndex();
    // Positions 0, 1 and 2 give codes 1, 2 and 3; position 3 jumps to 5, so the order of the items
    // added in the constructor must be kept.
    Dados.Tipo_Arquivo_Magnetico = Finalidade == 3 ? 5 : Finalidade + 1;
    Dados.Operacoes_Interestaduais = cbOperacoes_InterEstaduais->isChecked();
    Dados.Responsavel = edtResponsavel->text().trimmed();
    Dados.Telefone_Contato = edtTelefone_Contato->text().trimmed();
    Registros_Sintegra Registros(Dados);
    // Refreshes the labels from the new object, so the counts of an earlier failed run do not
    // linger.
    Atualizar_Totalizadores(Registros);

    const bool Inventario = cbProcessar_Registro_de_Inventario->isChecked();
    const QString Pasta = vx::systemFolder();
    if (!QDir().mkpath(Pasta))
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(Pasta)).toStdString());
    Arquivos_Temporarios Temporarios(QDir(Pasta).filePath(QStringLiteral("Sintegra")), Inventario);

    cdsLF_Mercadoria.first();
    // The company's data is the same on each row, because the select is limited to one company;
    // the first row is enough for the header. The copy is kept for record 90, when the dataset has
    // moved on.
    const Linha_Livro_Sintegra Primeira = Linha_do_Livro(cdsLF_Mercadoria);
    Registros.Gerar_Registro_10(Primeira);
    Registros.Gerar_Registro_11(Primeira);
    Temporarios.Gravar(Registros);
    Atualizar_Totalizadores(Registros);

    lblProcessamento->setText(QStringLiteral("Processando Registros"));
    pbProcessamento_Sintegra->setRange(0, int(cdsLF_Mercadoria.recordCount()));
    int Posicao_Barra_Progresso = 0;
    pbProcessamento_Sintegra->setValue(Posicao_Barra_Progresso);

    if (Inventario)
        Selecionar_Inventario();

    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        // Shows the rows already finished: with 3 rows the bar shows 0, 1 and 2, and the line
        // after the loop sets 3. The increment comes before the continue below, so skipped rows
        // count as well and the bar still reaches its maximum.
        pbProcessamento_Sintegra->setValue(Posicao_Barra_Progresso++);
        const Linha_Livro_Sintegra Linha = Linha_do_Livro(cdsLF_Mercadoria);
        const bool Inativa = Linha.ID_Status_Mercadoria == 2;
        // In extended mode an entry with status 2 produces no records. An exit with that status
        // stays, but its items pass through Item_Isento further down.
        if (Modo_Estendido && Inativa && Linha.Tipo_de_Documento == QLatin1String("E"))
            continue;
        // Sets the current document inside Registros. Records 50 and 51 take no arguments and work
        // from it, so the alternative values must be applied after this call and before those two.
        Registros.Carregar_Dados_Documento(Linha);
        if (Modo_Estendido)
            Registros.Aplicar_Valores_Alternativos();
        Registros.Gerar_Registro_50();
        Registros.Gerar_Registro_51();
        // The items dataset is reopened for each book row, and the query matches the row's
        // operation and rate, so a document spread over several book rows gets its items split
        // among them.
        Reabrir_Tabela(cdsFA_Nota_Fiscal_Item, Sentenca_Itens_Documento(Linha, frmMain->Empresa_Atual));
        QList<Item_Documento_Sintegra> Itens;
        vx::Decimal Valor_Retorno;
        for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
            const Item_Documento_Sintegra Item = Item_do_Documento(cdsFA_Nota_Fiscal_Item);
            Itens << (Modo_Estendido && Inativa && Linha.Tipo_de_Documento == QLatin1String("S") ? Registros_Sintegra::Item_Isento(Item) : Item);
            // Assigned, not added: the select repeats the document's total return on each item.
            // Two items of a document with 500 returned both carry 500, and the value stays 500.
            // Without items it keeps its default.
            Valor_Retorno = Valor_Campo(cdsFA_Nota_Fiscal_Item, "Valor_Total_do_Retorno_da_Mercadoria");
        }
        Registros.Gerar_Registro_54(Itens, Valor_Retorno);
        Registros.Gerar_Registro_70(Itens);
        Registros.Gerar_Registro_75(Itens, Valor_Retorno);
        // Writes just the lines this book row produced, since Gravar remembers where it stopped.
        Temporarios.Gravar(Registros);
        Atualizar_Totalizadores(Registros);
    }
    pbProcessamento_Sintegra->setValue(Posicao_Barra_Progresso);

    if (Inventario) {
        const QString CNPJ_Empresa = Retornar_CNPJ_Empresa(frmMain->Empresa_Atual);
        // The generator is first called with no rows, then once per stock row, so lines and
        // counters advance during a long inventory instead of at its end.
        Registros.Gerar_Registros_Inventario({}, CNPJ_Empresa);
        for (cdsInventario.first(); !cdsInventario.eof(); cdsInventario.next()) {
            Registros.Gerar_Registros_Inventario({Linha_do_Inventario(cdsInventario)}, CNPJ_Empresa);
            Temporarios.Gravar(Registros);
            Atualizar_Totalizadores(Registros);
        }
    }
    // Generated after all the other records, so that what it takes from Registros covers the whole
    // run. It needs its own Gravar, as the loops above are over.
    Registros.Gerar_Registro_90(Primeira);
    Temporarios.Gravar(Registros);
    Atualizar_Totalizadores(Registros);

    Mensagem_Aguarde Aguarde;
    vx::TextFileOutput Saida(QDir::fromNativeSeparators(Caminho_do_Arquivo.trimmed()));
    Temporarios.Unir(Saida);
    // The commit is the last step: a failure while joining leaves by exception before it, and
    // btnProcessar_SintegraClick counts on an earlier output being left as it was.
    Saida.commit();
}

// Rewrites the label of each type in the map and adds up the grand total from the same counts, so
// the total covers the types shown. Counts are padded to eight digits: 12 appears as 00000012.
void TfrmLF_Sintegra::Atualizar_Totalizadores(const Registros_Sintegra &Registros)
{
    int Total = 0;
    for (auto i = lblTotal_Tipo.cbegin(); i != lblTotal_Tipo.cend(); ++i) {
        const int Contador = Registros.Totalizador(i.key());
        Total += Contador;
        i.value()->setText(QStringLiteral("Total do Tipo %1: %2").arg(i.key(), QString::number(Contador).rightJustified(8, QLatin1Char('0'))));
    }
    lblTotal_Geral->setText(QStringLiteral("Total                  : ") + QString::number(Total).rightJustified(8, QLatin1Char('0')));
    // Lets the labels and the bar repaint during the run, which occupies the interface thread.
    // User input is held back, so clicks and keys cannot reach the window halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Goes to the first day of the date's month and then back one month: 31/12/2023 gives 01/11/2023,
// and 15/01/2024 gives 01/12/2023. Going to day 1 first avoids any adjustment for months of
// different lengths.
QDate TfrmLF_Sintegra::Data_Estoque_Inventario(const QDate &Data)
{
    return QDate(Data.year(), Data.month(), 1).addMonths(-1);
}

// Settles which date holds the stock before opening the inventory, because Sentenca_Inventario
// compares the date for equality. The date used stays in Data_Inventario.
void TfrmLF_Sintegra::Selecionar_Inventario()
{
    Data_Inventario = Data_Estoque_Inventario(edtData_Inventario->date());
    // The warehouse may have recorded the month's stock on its second day.
    const QString Quantos = Select_Generico_Valor_SLF(
        QStringLiteral("Select Count(*) From Vandrelux_DW.dbo.DW_Estoque Where Data_do_Estoque = %1").arg(vx::sqlDate(Data_Inventario)));
    // A count of zero, or a reply that is not a number, moves the date from the 1st to the 2nd.
    // The second date is not counted in turn: if it has no stock either, the dataset opens empty
    // and the inventory loop writes nothing.
    if (Quantos.trimmed().toLongLong() <= 0)
        Data_Inventario = Data_Inventario.addDays(1);
    Reabrir_Tabela(cdsInventario, Sentenca_Inventario(frmMain->Empresa_Atual, Data_Inventario));
}

// Builds the book select from one template; %1 is the column published as NF_Numero. The left
// joins keep a book row whose municipality, state or third party is missing. A third party outside
// country 55, or not found, gets fourteen zeros as its CNPJ_CPF, because a null country also falls
// into the Else.
QString TfrmLF_Sintegra::Sentenca_Livro_Fiscal(int Empresa, const QDate &Inicio, const QDate &Fim, const QString &Interestaduais,
                                               bool Modo_Estendido)
{
    const QString Selecao = QStringLiteral(
        "Select A.ID_Empresa, A.ID_Terceiro, A.Serie_Documento, A.Numero_Documento, A.Aliquota_ICMS, A.Tipo_de_Documento, A.CFOP_NF,"
        " A.Data_de_Entrada_ou_Saida, A.Valor_Total_NF, A.ICMS_Base, A.ICMS_Valor, A.ICMS_Isento, A.ICMS_Outros, A.IPI_Base, A.IPI_Valor,"
        " A.IPI_Isento, A.IPI_Outros, A.NF_Serie, A.Alternativo_ICMS_Base, A.Alternativo_ICMS_Valor, A.Alternativo_IPI_Base,"
        " A.Alternativo_IPI_Valor, A.ID_Status_Mercadoria, A.Observacao, B.CNPJ_Empresa, B.Inscricao_Estadual_Empresa,"
        " B.Razao_Social_Empresa, B.Endereco_Empresa, B.Numero_Empresa, B.Complemento_Empresa, B.Bairro_Empresa, B.CEP_Empresa,"
        " C.Nome_Municipio, D.Sigla_Estado,"
        " Case When E.ID_Pais = 55 Then E.CNPJ_CPF Else '00000000000000' End as CNPJ_CPF_Terceiro,"
        " E.Inscricao_Estadual as Inscricao_Estadual_Terceiro, F.Sigla_Estado as Sigla_Estado_Terceiro,"
        " A.ID_Entrada_Saida, A.NF_Numero_Duplicacao, %1 as NF_Numero"
        "  From LF_Mercadoria A"
        "  Inner Join PG_Empresa B On B.ID_Empresa = A.ID_Empresa"
        "  Left Join PG_Municipio C On C.ID_Pais = B.ID_Pais and C.Codigo_Estado = B.Codigo_Estado and C.ID_Municipio = B.ID_Municipio"
        "  Left Join PG_Estado D On D.ID_Pais = B.ID_Pais and D.Codigo_Estado = B.Codigo_Estado"
        "  Left Join PG_Terceiro E On E.ID_Terceiro = A.ID_Terceiro"
        "  Left Join PG_Estado F On F.ID_Pais = E.ID_Pais and F.Codigo_Estado = E.Codigo_Estado"
        "  Where A.ID_Empresa = %2    and A.Data_de_Entrada_ou_Saida >= %3    and A.Data_de_Entrada_ou_Saida <= %4    and %5");
    const QString Empresa_ = vx::sqlNumber(Empresa), De = vx::sqlDate(Inicio), Ate = vx::sqlPeriodEnd(Fim);
    // "1 = 1" holds the place of the state condition when none was chosen, so the text stays valid
    // and the extra condition of the second half can be appended with "and".
    const QString Estado = Interestaduais.isEmpty() ? QStringLiteral("1 = 1") : Interestaduais;
    // The values go in through a single arg call, which replaces all the markers in one pass; text
    // inside one value is not searched for markers again.
    QString Sentenca = Selecao.arg(QStringLiteral("A.NF_Numero"), Empresa_, De, Ate, Estado);
    // Status 4 rows come out a second time under their second number: a row numbered 120 and
    // duplicated as 121 gives two documents, each with its own records.
    if (Modo_Estendido)
        Sentenca += QStringLiteral("  Union  ")
                    + Selecao.arg(QStringLiteral("A.NF_Numero_Duplicacao"), Empresa_, De, Ate, Estado + QStringLiteral(" and A.ID_Status_Mercadoria = 4"));
    // The order applies to the whole union, so it uses the published column names without an
    // alias. A duplicate is therefore sorted by its second number, among the other documents.
    return Sentenca + QStringLiteral("  Order By Tipo_de_Documento, NF_Serie, NF_Numero, CFOP_NF, Aliquota_ICMS");
}

// Builds the items select of one book row: from the receipts for type "E", from the invoices for
// the others. Both halves publish the same columns, which Item_do_Documento and the return total
// in Gerar_Arquivo depend on; a column added to one must be added to the other. Items are limited
// to the operation of the book row. A missing product gives the unit 'TON' and a classification of
// eight zeros.
QString TfrmLF_Sintegra::Sentenca_Itens_Documento(const Linha_Livro_Sintegra &Linha, int Empresa)
{
    // The item's rate is compared as the decimal it is: a 17,5% row finds its items.
    if (Linha.Tipo_de_Documento == QLatin1String("E")) {
        // In SQL a null is not equal to anything, so a book row with a blank series needs the
        // extra "is null" to find receipts recorded without one.
        QString Filtros = !Linha.NF_Serie.trimmed().isEmpty()
                              ? QStringLiteral("B.Serie_Nota_Fiscal_Receb = ") + vx::sqlText(Linha.NF_Serie)
                              : QStringLiteral("(B.Serie_Nota_Fiscal_Receb = %1 or B.Serie_Nota_Fiscal_Receb is null)").arg(vx::sqlText(Linha.NF_Serie));
        // A rate of zero adds no condition for entries, and the items of the operation come
        // whatever their rate. For exits the rate is always compared, zero included.
        if (Linha.Aliquota_ICMS > vx::Decimal())
            Filtros += QStringLiteral("    and A.ICMS_Aliquota_Receb_Item = ") + vx::sqlNumber(Linha.Aliquota_ICMS);
        // The item's description falls back in steps: the item's own complement when the product
        // has no description, else the lot's description when there is a lot, else the product's.
        return QStringLiteral(
                   "Select A.ID_Recebimento_Item as Item_da_NF, A.Quantidade_Recebida as Quantidade_do_Item,"
                   " A.Valor_Mercadoria_Receb_Item as Valor_do_Item, A.ICMS_Valor_Receb_Item as ICMS_Valor_do_Item,"
                   " A.ICMS_Base_Receb_Item as ICMS_Base_do_Item, A.ICMS_Isentos_Receb_Item as ICMS_Isento_do_Item,"
                   " A.ICMS_Outros_Receb_Item as ICMS_Outros_do_Item, A.ICMS_Aliquota_Receb_Item as ICMS_Aliquota_do_Item,"
                   " A.IPI_Valor_Total_Receb_Item as IPI_Valor_do_Item, A.IPI_Base_Receb_Item as IPI_Base_do_Item,"
                   " A.IPI_Aliquota_Receb_Item as IPI_Aliquota_do_Item, A.IPI_Isentos_Receb_Item as IPI_Isentos_do_Item,"
                   " A.IPI_Outros_Receb_Item as IPI_Outros_do_Item,"
                   " Case When IsNull(C.Descricao_Produto, '') = '' Then A.Descricao_Compl_Item"
                   " When F.ID_Lote is not null Then F.Descricao_Lote Else C.Descricao_Produto End as Descricao_do_Item,"
                   " IsNull(C.Codigo_Unidade, 'TON') as Codigo_Unidade,"
                   " IsNull(K.Classificacao_Fiscal, '00000000') as Classificacao_Fiscal_do_Item,"
                   " IsNull((Select Sum(R.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno R Where R.ID_Recebimento = B.ID_Recebimento), 0)"
                   " as Valor_Total_do_Retorno_da_Mercadoria"
                   "  From CO_Recebimento_Item A"
                   "  Inner Join CO_Recebimento B On B.ID_Recebimento = A.ID_Recebimento"
                   "  Inner Join PG_Entrada_Saida G On G.ID_Empresa = A.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
                   "  Left Join CE_Produto C On C.ID_Produto = A.ID_Produto"
                   "  Left Join PG_Classificacao_Fiscal K On K.Codigo_Classificacao_Fiscal = C.Codigo_Classif_Fiscal"
                   "  Left Join CE_Lote F On F.ID_Empresa = A.ID_Empresa and F.Serie_Lote = A.Controle_Lote_Serie_Lote"
                   " and F.ID_Lote = A.Controle_Lote_ID_Lote"
                   "  Where B.ID_Empresa = %1    and B.ID_Recebimento = %2    and B.ID_Status_Recebimento = 2"
                   "    and IsNull(B.CFOPS_NF_Receb, '') <> ''    and A.ID_Entrada_Saida = %3    and G.Identificador_CFOP <> '000'    and %4"
                   "  Order By A.ID_Recebimento_Item")
            .arg(vx::sqlNumber(Empresa), vx::sqlNumber(Linha.Numero_Documento), vx::sqlNumber(Linha.ID_Entrada_Saida), Filtros);
    }
    // The book keeps the invoice's series key as text: one that is not a number names no invoice.
    bool Numero = false;
    // "12" gives 12 and Numero true. "A1" gives false, and the select then ends in "1 = 0": it
    // stays valid but returns no items, so series 0 cannot match an invoice by accident.
    const qint64 Serie = Linha.Serie_Documento.trimmed().toLongLong(&Numero);
    return QStringLiteral(
               "Select A.ID_Nota_Fiscal_Item as Item_da_NF, A.Quantidade_Item_Fat as Quantidade_do_Item, A.Valor_Item_Fat as Valor_do_Item,"
               " A.ICMS_Valor_Item_Fat as ICMS_Valor_do_Item, A.ICMS_Base_Item_Fat as ICMS_Base_do_Item,"
               " A.ICMS_Isentos_Item_Fat as ICMS_Isento_do_Item, A.ICMS_Outros_Item_Fat as ICMS_Outros_do_Item,"
               " A.ICMS_Aliquota_Item_Fat as ICMS_Aliquota_do_Item, A.IPI_Valor_Item_Fat as IPI_Valor_do_Item,"
               " A.IPI_Base_Item_Fat as IPI_Base_do_Item, A.IPI_Aliquota_Item_Fat as IPI_Aliquota_do_Item,"
               " A.IPI_Isentos_Item_Fat as IPI_Isentos_do_Item, A.IPI_Outros_Item_Fat as IPI_Outros_do_Item,"
               " A.Descricao_Item_Fat as Descricao_do_Item, IsNull(C.Codigo_Unidade, 'TON') as Codigo_Unidade,"
               " IsNull(K.Classificacao_Fiscal, '00000000') as Classificacao_Fiscal_do_Item,"
               " IsNull((Select Sum(R.Valor_Mercadoria_Retorno) From FA_Nota_Fiscal_Retorno R Where R.ID_Serie = A.ID_Serie"
               " and R.ID_Nota_Fiscal = A.ID_Nota_Fiscal), 0) as Valor_Total_do_Retorno_da_Mercadoria"
               "  From FA_Nota_Fiscal_Item A"
               "  Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               "  Left Join CE_Produto C On C.ID_Produto = A.ID_Produto_Item_Fat"
               "  Left Join PG_Classificacao_Fiscal K On K.Codigo_Classificacao_Fiscal = C.Codigo_Classif_Fiscal"
               "  Where A.ID_Serie = %1    and A.ID_Nota_Fiscal = %2    and A.ID_Entrada_Saida = %3    and A.ICMS_Aliquota_Item_Fat = %4"
               "    and A.ID_Empresa = %5    and B.ID_Status_Faturamento in (2, 3)    and %6"
               "  Order By A.ID_Nota_Fiscal_Item")
        .arg(vx::sqlNumber(Numero ? Serie : 0), vx::sqlNumber(Linha.Numero_Documento), vx::sqlNumber(Linha.ID_Entrada_Saida),
             vx::sqlNumber(Linha.Aliquota_ICMS), vx::sqlNumber(Empresa), Numero ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
}

// Selects the company's stock on one exact date. Third parties and states are each joined twice: P
// and EP for the owner named by the lot, H and EH for the holder named by the stock row. The left
// joins keep a stock row even when its lot, product or parties are not found, with those columns
// null.
QString TfrmLF_Sintegra::Sentenca_Inventario(int Empresa, const QDate &Data)
{
    return QStringLiteral(
               "Select D.Data_do_Estoque as Data_Inventario, D.Serie_Lote, D.ID_Lote, D.Saldo_Atual_Lote as Quantidade,"
               " D.Valor_Atual_Lote as Valor_do_Produto, P.CNPJ_CPF as CNPJ_CPF_Proprietario,"
               " P.Inscricao_Estadual as Inscricao_Estadual_Proprietario, EP.Sigla_Estado as Sigla_Estado_Proprietario,"
               " IsNull(K.Classificacao_Fiscal, '00000000') as Classificacao_Fiscal_do_Item, L.Descricao_Lote, PR.Codigo_Unidade,"
               " L.Proprietario_Lote, D.ID_Terceiro as ID_Terceiro_Atual, H.CNPJ_CPF as CNPJ_CPF_Possuidor,"
               " H.Inscricao_Estadual as Inscricao_Estadual_Possuidor, EH.Sigla_Estado as Sigla_Estado_Possuidor"
               "  From Vandrelux_DW.dbo.DW_Estoque D"
               "  Left Join CE_Lote L On L.ID_Empresa = D.ID_Empresa and L.Serie_Lote = D.Serie_Lote and L.ID_Lote = D.ID_Lote"
               "  Left Join CE_Produto PR On PR.ID_Produto = D.ID_Produto"
               "  Left Join PG_Classificacao_Fiscal K On K.Codigo_Classificacao_Fiscal = PR.Codigo_Classif_Fiscal"
               "  Left Join PG_Terceiro P On P.ID_Terceiro = L.Proprietario_Lote"
               "  Left Join PG_Estado EP On EP.ID_Pais = P.ID_Pais and EP.Codigo_Estado = P.Codigo_Estado"
               "  Left Join PG_Terceiro H On H.ID_Terceiro = D.ID_Terceiro"
               "  Left Join PG_Estado EH On EH.ID_Pais = H.ID_Pais and EH.Codigo_Estado = H.Codigo_Estado"
               "  Where D.ID_Empresa = %1    and D.Data_do_Estoque = %2"
               "  Order By D.Data_do_Estoque, D.ID_Empresa, D.Serie_Lote, D.ID_Lote")
        .arg(vx::sqlNumber(Empresa), vx::sqlDate(Data));
}

void registerWindows_UfrmLF_Sintegra()
{
    vx::registerWindow<TfrmLF_Sintegra>(QStringLiteral("TfrmLF_Sintegra"));
}
