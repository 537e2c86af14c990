/*
 * Exchanges production orders with machines as XML files, one file per process of an order. For
 * export, a document is built from the process row and its destinations, turned into bytes and
 * written to a folder under a name made from the two numbers. For import, a folder is listed, each
 * file is read and checked, and renaming it afterwards takes it out of the next listing. Folder,
 * file and content errors come back as a false or empty result, with a text for the user where the
 * function has a parameter for it. The description lookups at the end query the server.
 */
#include "client/production/Producao_Arquivos_Maquina.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// These four turn a null field into a plain value, 0 or an empty text, so an element is still
// written when the database has nothing for it.
QString inteiroArquivo(const vx::Field *f) { return QString::number(f->isNull() ? 0 : f->asInteger()); }
QString numeroArquivo(const vx::Field *f) { return vx::floatToStr(f->isNull() ? vx::Decimal() : f->asDecimal()); }
QString textoArquivo(const vx::Field *f) { return f->isNull() ? QString() : f->asString().trimmed(); }
QString zerosArquivo(const vx::Field *f, int largura) { return Preencher_Zeros_Esquerda(inteiroArquivo(f), largura); }

} // namespace

QString Nome_Arquivo_Exportacao_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    // Fixed widths keep the two numbers apart in the name: order 123, process 4 gives
    // 00012304.xml.
    return Preencher_Zeros_Esquerda(QString::number(ID_Ordem_Producao), 6) + Preencher_Zeros_Esquerda(QString::number(ID_Ordem_Producao_Proc), 2)
           + QStringLiteral(".xml");
}

// Processo is read at its current row and never moved, so the caller must have placed it on the
// process. Destinos is walked from the first row and left at its end.
QDomDocument Montar_Documento_Exportacao_OP(vx::ClientDataSet &Processo, vx::ClientDataSet &Destinos,
                                            const QString &Descricao_Lote_Pai, const QString &Descricao_Recurso)
{
    const auto p = [&](const char *nome) { return Processo.fieldByName(QString::fromLatin1(nome)); };
    QDomDocument documento;
    Criar_Raiz_XML(documento, kRaiz_Exportacao_OP);
    const auto elemento = [](QDomDocument &d, const char *nome, const QString &texto) {
        Adicionar_Elemento_XML(d, QString::fromLatin1(nome), texto);
    };
    elemento(documento, "ordem_de_producao", inteiroArquivo(p("ID_Ordem_Producao")));
    elemento(documento, "ordem_de_producao_processo", inteiroArquivo(p("ID_Ordem_Producao_Proc")));
    // Series and number run together, the number filled to six digits: series A and lot 10 give
    // A000010.
    elemento(documento, "numero_do_lote_pai", textoArquivo(p("Serie_Lote_Pai")) + zerosArquivo(p("ID_Lote_Pai"), 6));
    elemento(documento, "descricao_do_lote_pai", Descricao_Lote_Pai);
    elemento(documento, "descricao_do_recurso", Descricao_Recurso);
    elemento(documento, "quantidade_da_materia_prima", numeroArquivo(p("Quantidade_da_Materia_Prima")));
    elemento(documento, "quantidade_do_processo", numeroArquivo(p("Qtde_Processo_Prod_Lote_Pai")));
    elemento(documento, "espessura", numeroArquivo(p("Espessura_Lote")));
    elemento(documento, "largura", numeroArquivo(p("Largura_Lote")));
    elemento(documento, "comprimento", numeroArquivo(p("Comprimento_Lote")));
    // The note and the purchase order belong to the process, not to a destination, so they are
    // read once and repeated in each cutting plan.
    const QString observacao = textoArquivo(p("Observacao_Processo"));
    const QString pedidoCompra = zerosArquivo(p("ID_Pedido_Compra"), 6);

    // One plano_de_corte per destination, in the dataset's order. With no destinations the
    // document holds only the process data.
    for (Destinos.first(); !Destinos.eof(); Destinos.next()) {
        const auto d = [&](const char *nome) { return Destinos.fieldByName(QString::fromLatin1(nome)); };
        // Each plan is built as a document of its own and joined to the main one when complete,
        // which is why elemento takes the target document as a parameter.
        QDomDocument plano;
        Criar_Raiz_XML(plano, QStringLiteral("plano_de_corte"));
        elemento(plano, "item", inteiroArquivo(d("ID_Ordem_Producao_Proc_Item")));
        elemento(plano, "descricao", textoArquivo(d("Descricao_Tipo_Destino")));
        elemento(plano, "lote_gerado", textoArquivo(d("Lote_Filho")));
        elemento(plano, "descricao_lote_gerado", textoArquivo(d("Descricao_Lote")));
        elemento(plano, "quantidade", numeroArquivo(d("Qtde_OP_Proc_Item_Destino")));
        elemento(plano, "peso_maximo_do_fardo", numeroArquivo(d("Peso_Max_OP_Proc_Item_Destino")));
        elemento(plano, "quantidade_maxima_de_fardos_ou_estrados", numeroArquivo(d("Qtde_Estrados_Necessarios")));
        elemento(plano, "quantidade_de_pecas", inteiroArquivo(d("Qtde_Pecas_OP_ProcItem_Destino")));
        elemento(plano, "espessura_lote_gerado", numeroArquivo(d("Espessura_Lote_Filho")));
        elemento(plano, "largura_lote_gerado", numeroArquivo(d("Largura_Lote_Filho")));
        elemento(plano, "comprimento_lote_gerado", numeroArquivo(d("Compr_Lote_Filho")));
        elemento(plano, "embalagem", textoArquivo(d("Descricao_Embalagem")));
        elemento(plano, "proximo_processo", textoArquivo(d("Descricao_Destino")));
        elemento(plano, "observacao", observacao);
        // Order and item joined by a slash: order 6001, item 2 gives 006001/02, and two null
        // fields give 000000/00.
        elemento(plano, "pedido_de_venda", zerosArquivo(d("ID_Pedido_Venda"), 6) + QLatin1Char('/') + zerosArquivo(d("ID_Pedido_Venda_Item"), 2));
        const vx::Field *entrega = d("Data_Entrega_Item_PV");
        // A null delivery date goes on as an invalid QDateTime rather than being read from the
        // field, and the element is written all the same.
        elemento(plano, "data_de_entrega", vx::xmlDate(entrega->isNull() ? QDateTime() : entrega->asDateTime()));
        elemento(plano, "nome_do_cliente", textoArquivo(d("Nome_do_Cliente")));
        elemento(plano, "pedido_de_compra_do_cliente", pedidoCompra);
        elemento(plano, "codigo_material_do_cliente", textoArquivo(d("Codigo_Material_no_Cliente")));
        elemento(plano, "descricao_material_vendido", textoArquivo(d("Descricao_Material_Vendido")));
        elemento(plano, "tolerancia_espessura_minima", numeroArquivo(d("Tolerancia_Espessura_Min")));
        elemento(plano, "tolerancia_espessura_maxima", numeroArquivo(d("Tolerancia_Espessura_Max")));
        elemento(plano, "tolerancia_largura_minima", numeroArquivo(d("Tolerancia_Largura_Min")));
        elemento(plano, "tolerancia_largura_maxima", numeroArquivo(d("Tolerancia_Largura_Max")));
        elemento(plano, "tolerancia_comprimento_minimo", numeroArquivo(d("Tolerancia_Comprimento_Min")));
        elemento(plano, "tolerancia_comprimento_maximo", numeroArquivo(d("Tolerancia_Comprimento_Max")));
        Anexar_Documento_XML(documento, plano);
    }
    return documento;
}

QByteArray Bytes_Arquivo_Exportacao_OP(const QDomDocument &Documento)
{
    // The declaration is put in front by hand and must agree with the charset used for the body:
    // in Latin-1 an "ã" is the single byte E3. Changing one means changing the other.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?>") + vx::encode(Texto_Comando_XML(Documento), vx::Charset::Latin1);
}

bool Gravar_Arquivo_Exportacao_OP(const QString &Pasta, const QString &Nome, const QByteArray &Bytes, QString &Erro)
{
    // An empty path has to be refused explicitly, because QDir takes it as the current directory
    // and the file would land there.
    if (Pasta.trimmed().isEmpty() || !QFileInfo(Pasta.trimmed()).isDir()) {
        Erro = QStringLiteral("Pasta de exportação inexistente: \"%1\"").arg(Pasta.trimmed());
        return false;
    }
    // QSaveFile writes to a temporary file and takes the final name only at commit, so a program
    // watching the folder does not pick up a half-written file. The conditions run in order: a
    // failed open or a short write skips the commit, and an earlier file of that name stays as it
    // was.
    QSaveFile arquivo(QDir(Pasta.trimmed()).filePath(Nome));
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Bytes) != Bytes.size() || !arquivo.commit()) {
        Erro = arquivo.errorString();
        return false;
    }
    return true;
}

QStringList Listar_Arquivos_Importacao(const QString &Pasta)
{
    QStringList arquivos;
    if (Pasta.trimmed().isEmpty())
        return arquivos;
    const QDir pasta(Pasta.trimmed());
    // The canonical path has links resolved, so it can be compared with the resolved folder of
    // each file below. It is empty when the folder does not exist, which ends the listing with no
    // files.
    const QString real = pasta.canonicalPath();
    if (real.isEmpty())
        return arquivos;
    // Sorted by name, so files are taken in a repeatable order. The filter ignores case, as
    // Renomear_Arquivo_Importado does, so .XML files are listed too, while files already renamed
    // to .OK are not.
    for (const QFileInfo &f : pasta.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        // A link may name the file of another folder: only files that live here are read and renamed.
        if (QFileInfo(f.canonicalFilePath()).absolutePath() != real)
            continue;
        arquivos << f.absoluteFilePath();
    }
    return arquivos;
}

std::optional<TArquivo_Retorno_OP> Ler_Arquivo_Importacao(const QString &Caminho, QString &Motivo)
{
    QFile arquivo(Caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Motivo = arquivo.errorString();
        return std::nullopt;
    }
    // Decoded here as Windows-1252 and given to the parser as text, so an encoding named in the
    // file's own declaration has no effect.
    const QString texto = vx::decode(arquivo.readAll(), vx::Charset::Windows1252);
    arquivo.close();
    QString unido;
    // Joins the trimmed lines so that indentation and line breaks do not end up in the values. The
    // pattern tries the pair \r\n first and so counts it as one break. A value running over two
    // lines is joined without a space: AB and CD become ABCD.
    for (const QString &linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        unido += linha.trimmed();

    TArquivo_Retorno_OP retorno;
    QString erro;
    int linha = 0, coluna = 0;
    // The joined text is a single line, so only the column is of use in the message, and it counts
    // from the start of that joined text.
    if (!retorno.Documento.setContent(unido, &erro, &linha, &coluna)) {
        Motivo = QStringLiteral("XML inválido (coluna %1): %2").arg(coluna).arg(erro);
        return std::nullopt;
    }
    const QDomElement raiz = retorno.Documento.documentElement();
    if (raiz.tagName() != kRaiz_Retorno_OP) {
        Motivo = QStringLiteral("Elemento raiz \"%1\" não é um retorno de Ordem de Produção (%2).").arg(raiz.tagName(), kRaiz_Retorno_OP);
        return std::nullopt;
    }
    // Pairs each required element with the field it fills, and the first one missing or unreadable
    // ends the reading. The rest of the content stays in Documento for the caller.
    for (const auto &[nome, campo] : {std::pair{"ordem_de_producao", &retorno.ID_Ordem_Producao},
                                      std::pair{"ordem_de_producao_processo", &retorno.ID_Ordem_Producao_Proc}}) {
        const QDomElement e = raiz.firstChildElement(QString::fromLatin1(nome));
        bool ok = false;
        *campo = e.text().trimmed().toInt(&ok);
        // A missing element also fails the conversion, its text being empty, so it is tested first
        // to get its own message. An element that is present but empty gets the not-an-integer
        // one.
        if (e.isNull()) {
            Motivo = QStringLiteral("Elemento \"%1\" não encontrado.").arg(QString::fromLatin1(nome));
            return std::nullopt;
        }
        if (!ok) {
            Motivo = vx::notAnIntegerText(e.text().trimmed());
            return std::nullopt;
        }
    }
    return retorno;
}

bool Renomear_Arquivo_Importado(const QString &Caminho)
{
    if (!Caminho.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        return false;
    // The 4 is the length of ".xml", checked just above: 00012304.xml becomes 00012304.OK.
    const QString novo = Caminho.left(Caminho.size() - 4) + QStringLiteral(".OK");
    // An existing .OK file is not replaced. The result is then false and the file keeps its .xml
    // name, so the next listing finds it again.
    return !QFileInfo::exists(novo) && QFile::rename(Caminho, novo);
}

QString Retornar_Descricao_Lote(const QString &Serie_Lote, int ID_Lote)
{
    // A lot is looked up by company, series and number together, and the company is the one
    // currently selected in the main window.
    return Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2"
                                                    "    and ID_Lote = %3")
                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote.trimmed()), vx::sqlNumber(ID_Lote)))
        .trimmed();
}

QString Retornar_Descricao_Recurso(int ID_Recurso)
{
    // Looked up by the resource number alone, without the company that the lot search uses.
    return Select_Generico_Valor_SPR(
               QStringLiteral("Select Descricao_Resu_Recurso  From PR_Recurso  Where ID_Recurso = %1").arg(vx::sqlNumber(ID_Recurso)))
        .trimmed();
}
