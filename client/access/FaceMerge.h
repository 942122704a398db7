#pragma once

// Merging a face terminal's users into the employees. The matching (employee code against the
// terminal's user number in code page 936 form, the first user of a code, deleted employees
// included) runs over one code index per fill. Before writing, a plan lists what the merge will
// do; the run re-checks cards and codes against the database and lists what it skipped.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "access/TFace.h"
#include "foundation/UDataType.h"

class TAllEmployee;

// One grid row of the merge dialog.
struct REmpFaceSame
{
    qint32 index = 0;
    XF_RFace faceData;
    REmpData Emp;
};

struct RFaceMatch
{
    // Employees (list order, deleted ones too) with the first terminal user of their code.
    QList<REmpFaceSame> Same;
    // Terminal users (list order) whose code no employee that is not deleted holds; Emp's
    // EmployeeID is -1.
    QList<REmpFaceSame> FaceOnly;
};

RFaceMatch MatchFaces(const QList<XF_RFace> &Faces, const QList<REmpData> &Emps);

struct RFaceMergePlan
{
    struct Change
    {
        REmpData Emp;
        XF_RFace Face;
        bool Rename = false, Recard = false, Restore = false;
    };
    QList<Change> Changes;
    QList<XF_RFace> Adds;
    bool isEmpty() const { return Changes.isEmpty() && Adds.isEmpty(); }
    // The list shown before the operator confirms.
    QString Text() const;
};

RFaceMergePlan PlanFaceMerge(const QList<XF_RFace> &Faces, const QList<REmpData> &Emps);

struct RFaceMergeResult
{
    int Changed = 0, Added = 0;
    QStringList Skipped; // one line per skipped employee or user, with the reason
    bool Broken = false;
};

// Runs the merge on the user-interface thread through the employee manager: Broken is asked
// before each employee and user, Step is called after each handled one.
RFaceMergeResult RunFaceMerge(const QList<XF_RFace> &Faces, TAllEmployee &All, const std::function<bool()> &Broken,
                              const std::function<void()> &Step);
